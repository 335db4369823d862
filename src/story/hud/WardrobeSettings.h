#pragma once

#include "data/records/SceneKeys.h"
#include "engine/core/Runtime.h"

namespace Narrex {

/// What whoever opens the wardrobe leaves for it.
struct WardrobeSettings {
    static WardrobeSettings& Current() { return Engine::AppState<WardrobeSettings>(); }

    /// The scene to return to: the main menu, or the episode that is being read.
    QString BackScene;
};

} // namespace Narrex
