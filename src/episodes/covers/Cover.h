#pragma once

#include "data/records/StoryID.h"
#include "engine/content/Sprite.h"

#include <QStringList>
#include <QVariantMap>

namespace Episodes {

/// How the main menu presents a story.
struct Cover {
    Data::StoryID storyID = Data::StoryID::None;
    Engine::Sprite storyCover;
    /// The stats that the information panel lists.
    QStringList variablesKey;
    /// Their inline icons: image files by sprite name.
    QVariantMap spriteAsset;
};

} // namespace Episodes
