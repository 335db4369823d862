#pragma once

#include "engine/scene/SceneObject.h"

namespace Narrex {

// For a story's authors. The game reads none of these.

struct Asset {
    QString description;
    int id = 0;
    int price = 0;
};

/// A price list of what a story offers.
struct StoryAssets {
    std::vector<Asset> UNUSABLE, CLOTH, HAIR, ACCESSORY, ROOM, CHARACTER, TYPE, CHOUSE, FACE_STYLE;
};

/// Marks the object that debugging tools attach to.
class StoryDebugger : public Engine::SceneObject {};

} // namespace Narrex
