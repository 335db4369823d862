/*
 * Turns a character's frame into a stack of sprites or files, from the bottom up. PartOf links a
 * layer to its sprite for LayerFiles and the composite renderer; the legacy renderer names its
 * parts itself. Both renderers hand their stack to SetLayers, which publishes it.
 */
#include "characters/renderers/DialogElements.h"

#include "story/speakers/CharacterElements.h"

namespace Characters {

using Narrex::CharacterElements;

namespace {

Engine::Sprite PartOf(const CharacterElements& frame, CharacterLayer layer) {
    // In the order of CharacterLayer.
    const std::array parts{&frame.Type, &frame.Emotion,   &frame.HairExtra, &frame.Cloth,
                           &frame.Hair, &frame.Accessory, &frame.FaceStyle, &frame.AccessoryExtra};
    // The layer's number is the index: Cloth is 3 and picks frame.Cloth. A value beyond the list
    // throws.
    return *parts.at(static_cast<std::size_t>(layer));
}

} // namespace

QStringList LayerFiles(const CharacterElements& frame) {
    QStringList files;
    for (const CharacterLayer layer : UsualLayerOrder) {
        if (const Engine::Sprite part = PartOf(frame, layer)) {
            files.append(part.file);
        }
    }
    return files;
}

void CompositeCharacterDialogElements::Draw(const CharacterElements& frame) {
    std::vector<Engine::Sprite> sprites;
    for (const CharacterLayer layer : layerOrders) {
        // Parts without a sprite do not count towards MAX_LAYERS, but a layer listed twice does so
        // twice.
        if (const Engine::Sprite part = PartOf(frame, layer); part && sprites.size() < MAX_LAYERS) {
            sprites.push_back(part);
        }
    }
    SetLayers(sprites);
}

void LegacyCharacterDialogElements::Draw(const CharacterElements& frame) {
    std::vector sprites{frame.HairExtra, frame.Type, frame.Emotion, frame.Cloth, frame.Hair, frame.Accessory};
    if (frame.DrawElements) {
        const bool behind = frame.ElementsIndex == Data::CharacterElementsIndex::BackLayer;
        // Overlays keep their own order. Two of them behind take places 0 and 1 and push HairExtra
        // to 2.
        sprites.insert(behind ? sprites.begin() : sprites.end(), frame.ElementsList.begin(), frame.ElementsList.end());
    }
    SetLayers(sprites);
}

} // namespace Characters
