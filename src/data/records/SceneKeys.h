#pragma once

#include "data/records/StoryID.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"

/// The names under which scenes are loaded, and their content is tracked.
namespace Data::SceneKeys {

inline const QString Boot = "Boot";
inline const QString MainMenu = "MainMenu";
/// Spelled so in the key files of every installation.
inline const QString LoadingScreen = "LoaingScreen";

/// The season and the episode count from 0; in the key they count from 1.
inline QString Episode(StoryID story, int season, int episode) {
    return Engine::Format("{0}_{1}_{2}", Engine::NameOf(story), season + 1LL, episode + 1LL);
}

inline QString Wardrobe(StoryID story) {
    return Engine::NameOf(story) + "Wardrobe";
}

inline bool IsWardrobe(const QString& key) {
    return key.endsWith("Wardrobe");
}

} // namespace Data::SceneKeys
