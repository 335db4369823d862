/*
 * Closes windows and keeps two application-wide flags about them. Closing destroys the window,
 * takes it off the canvas and then clears both flags, whichever other windows are still open.
 */
#include "ui/base/UIElement.h"

#include "engine/core/Runtime.h"
#include "ui/base/UICanvas.h"

namespace Ui {
namespace {

struct BlockingFlags {
    bool autoClick = false;
    bool overlay = false;
    Engine::Event<bool> autoClickChanged;
};

BlockingFlags& Flags() {
    return Engine::AppState<BlockingFlags>();
}

} // namespace

void UIElement::Close() {
    if (IsDestroyed()) {
        return;
    }
    Destroy();
    if (HasItem()) {
        Item().setEnabled(false); // It stays until the frame ends, but must not answer a second tap.
    }
    // Null once the canvas is gone; the flags below are cleared even then.
    if (auto* canvas = static_cast<UICanvas*>(_uiCanvas.data())) {
        if (IsScreen()) {
            canvas->RemoveScreen(*this);
        }
        canvas->RemoveUIElement(*this);
    }
    SetBlockingAutoClick(false);
    SetBlockingUIOverley(false);
}

bool UIElement::IsBlockingAutoClick() {
    return Flags().autoClick;
}

// Raises the event only on a real change, so setting true twice raises it once. The value is
// stored first, and a listener that asks IsBlockingAutoClick gets the new one.
void UIElement::SetBlockingAutoClick(bool blocking) {
    if (std::exchange(Flags().autoClick, blocking) != blocking) {
        Flags().autoClickChanged.Raise(blocking);
    }
}

Engine::Event<bool>& UIElement::OnBlockingAutoClickChanged() {
    return Flags().autoClickChanged;
}

bool UIElement::IsBlockingUIOverley() {
    return Flags().overlay;
}

void UIElement::SetBlockingUIOverley(bool blocking) {
    Flags().overlay = blocking;
}

} // namespace Ui
