#pragma once

#include "data/records/StoryID.h"
#include "engine/core/Runtime.h"

#include <QStringList>

namespace Episodes {

/// What the latest hand-off asks of the loading-screen scene.
struct CoverSave {
    static CoverSave& Current() { return Engine::AppState<CoverSave>(); }

    QString Scene;
    Data::StoryID StoryID = Data::StoryID::None;
    /// Content to download together with the scene.
    QStringList ExtraKeys;
};

} // namespace Episodes
