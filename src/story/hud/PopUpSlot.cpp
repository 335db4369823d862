/*
 * Scales a panel in and out and closes it once it has shrunk, with an optional timer that calls
 * Hide.
 */
#include "story/hud/PopUpSlot.h"

#include "engine/async/Wait.h"
#include "engine/tween/Tween.h"

namespace Narrex {
namespace {

constexpr double AutoHideSeconds = 3;
constexpr double ScaleSeconds = 0.1;

Engine::Tween ScaleTo(Ui::UIComponent& panel, double scale) {
    return Engine::Play(panel,
                        Engine::Move(&panel.Item(), "scale", scale, ScaleSeconds).Eased(Engine::Ease::InOutQuad));
}

} // namespace

void PopUpSlot::Open(Ui::UIComponent& panel) {
    _panel = &panel;
    panel.Item().setScale(0);
    ScaleTo(panel, 1);
}

void PopUpSlot::RestartAutoHide() {
    StopAutoHide();
    Engine::After(_autoHide, AutoHideSeconds, [this] { Hide(); });
}

void PopUpSlot::Hide() {
    // Emptying the slot first lets Open take a new panel while the old one shrinks, and makes a
    // second Hide leave it alone.
    if (Ui::UIComponent* panel = std::exchange(_panel, nullptr)) {
        ScaleTo(*panel, 0).OnComplete([panel] { panel->Close(); });
    }
    StopAutoHide();
}

} // namespace Narrex
