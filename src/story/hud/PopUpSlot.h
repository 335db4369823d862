#pragma once

#include "engine/async/Future.h"
#include "ui/base/UIComponent.h"

namespace Narrex {

/// Holds one small panel that grows in, and shrinks away when told to or when its time is up.
class PopUpSlot {
public:
    /// The pending auto-hide runs under `autoHide`, the owner's timer.
    explicit PopUpSlot(Engine::Owner& autoHide) : _autoHide(autoHide) {}

    Ui::UIComponent* Panel() const { return _panel; }

    void Open(Ui::UIComponent& panel);
    void RestartAutoHide();
    void StopAutoHide() { _autoHide.EndAll(); }
    void Hide();

private:
    QPointer<Ui::UIComponent> _panel;
    Engine::Owner& _autoHide;
};

} // namespace Narrex
