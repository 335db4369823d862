#pragma once

#include "data/records/CharacterData.h"
#include "engine/content/Sprite.h"

#include <vector>

namespace Narrex {

/// One frame of a character: its sprite layers, any of which may be empty.
struct CharacterElements {
    Engine::Sprite Cloth;
    Engine::Sprite Hair;
    Engine::Sprite HairExtra;
    Engine::Sprite Emotion;
    /// The body.
    Engine::Sprite Type;
    Engine::Sprite Accessory;
    Engine::Sprite AccessoryExtra;
    Engine::Sprite FaceStyle;

    /// Overlays, whether they are drawn, and where.
    std::vector<Engine::Sprite> ElementsList;
    bool DrawElements = false;
    Data::CharacterElementsIndex ElementsIndex{};
};

} // namespace Narrex
