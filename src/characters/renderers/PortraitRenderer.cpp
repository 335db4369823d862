/*
 * Keeps a portrait's layers, visibility and resting places, which the drawing classes and the
 * interface use. A portrait starts inactive, and SetLayers replaces its whole stack.
 */
#include "characters/renderers/PortraitRenderer.h"

namespace Characters {
namespace {

// From the middle of the screen.
constexpr double ShownDistance = 84;
constexpr double HiddenDistance = 230;

} // namespace

PortraitRenderer::PortraitRenderer(bool isHero, double targetAlpha, Engine::Camera& camera)
    : Widget("Portrait"), _mirrored(!isHero), _targetAlpha(targetAlpha), _camera(&camera) {
    SetTemplate("PortraitRendererTemplate");
    SetActive(false);
}

// Hiding also clears the layers and the opacity, so the next showing starts empty and transparent.
// Showing leaves the opacity as it is.
void PortraitRenderer::SetShown(bool shown) {
    SetActive(shown);
    if (!shown) {
        SetLayers({});
        Item().setOpacity(0);
    }
}

QPointF PortraitRenderer::AnchoredPos() const {
    return {_mirrored ? ShownDistance : -ShownDistance, 0};
}

// Farther out on the same side: the hero goes from -84 to -230.
QPointF PortraitRenderer::HiddenPos() const {
    return {_mirrored ? HiddenDistance : -HiddenDistance, 0};
}

void PortraitRenderer::SetLayers(const std::vector<Engine::Sprite>& sprites) {
    _layers.clear();
    for (const Engine::Sprite& sprite : sprites) {
        if (sprite) {
            _layers.append(sprite.file);
        }
    }
    // Without this signal, bindings to layers would keep the old files.
    Q_EMIT layersChanged();
}

} // namespace Characters
