#pragma once

#include "characters/renderers/PortraitRenderer.h"

namespace Characters {

enum class CharacterLayer { Type, Emotion, HairExtra, Cloth, Hair, Accessory, FaceStyle, AccessoryExtra };

constexpr auto EnumNames(CharacterLayer) {
    return std::array{"Type", "Emotion", "HairExtra", "Cloth", "Hair", "Accessory", "FaceStyle", "AccessoryExtra"};
}

/// From the bottom up.
inline constexpr std::array UsualLayerOrder{
    CharacterLayer::HairExtra, CharacterLayer::Type, CharacterLayer::Emotion,   CharacterLayer::FaceStyle,
    CharacterLayer::Cloth,     CharacterLayer::Hair, CharacterLayer::Accessory, CharacterLayer::AccessoryExtra,
};

/// The files of a frame's parts in that order, for a LayeredImage.
QStringList LayerFiles(const Narrex::CharacterElements& frame);

/// Draws the eight parts of a frame in an authored order, and no overlays.
class CompositeCharacterDialogElements : public PortraitRenderer {
public:
    static constexpr std::size_t MAX_LAYERS = 8;

    using PortraitRenderer::PortraitRenderer;

    /// From the bottom up. A layer that is not listed is not drawn.
    std::vector<CharacterLayer> layerOrders{UsualLayerOrder.begin(), UsualLayerOrder.end()};

    void Draw(const Narrex::CharacterElements& frame) override;
};

/// Draws six parts, without the face style and the extra accessory, and the frame's overlays behind or before them.
class LegacyCharacterDialogElements : public PortraitRenderer {
public:
    using PortraitRenderer::PortraitRenderer;

    void Draw(const Narrex::CharacterElements& frame) override;
};

} // namespace Characters
