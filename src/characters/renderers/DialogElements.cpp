#include "characters/renderers/DialogElements.h"

#include "story/speakers/CharacterElements.h"

namespace Characters {

using Narrex::CharacterElements;

void CompositeCharacterDialogElements::Draw(const CharacterElements& frame) {
    // In the order of CharacterLayer.
    const std::array parts{frame.Type, frame.Emotion,   frame.HairExtra, frame.Cloth,
                           frame.Hair, frame.Accessory, frame.FaceStyle, frame.AccessoryExtra};
    std::vector<Engine::Sprite> sprites;
    for (const CharacterLayer layer : layerOrders) {
        const Engine::Sprite& part = parts.at(static_cast<std::size_t>(layer));
        if (part && sprites.size() < MAX_LAYERS) {
            sprites.push_back(part);
        }
    }
    SetLayers(sprites);
}

void LegacyCharacterDialogElements::Draw(const CharacterElements& frame) {
    std::vector sprites{frame.HairExtra, frame.Type, frame.Emotion, frame.Cloth, frame.Hair, frame.Accessory};
    if (frame.DrawElements) {
        const bool behind = frame.ElementsIndex == Data::CharacterElementsIndex::BackLayer;
        sprites.insert(behind ? sprites.begin() : sprites.end(), frame.ElementsList.begin(), frame.ElementsList.end());
    }
    SetLayers(sprites);
}

} // namespace Characters
