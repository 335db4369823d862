#pragma once

#include "engine/content/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace Characters {

// For a story's authors. The game makes none of these.

/// A described picture in a list of looks.
struct CharacterElement {
    QString textDescription;
    Engine::Sprite sprite;

    /// Where this very element stands in the list, or -1.
    int GetDatabaseID(std::span<const CharacterElement> list) const {
        const auto found = std::ranges::find(list, this, [](const CharacterElement& each) { return &each; });
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
};

/// Marks a picture of the hero.
struct GGSprite {};

/// Marks the place of a wardrobe button. The one that works is WardrobeOpen.
class OpenWarderobeButton : public Engine::SceneObject {};

} // namespace Characters
