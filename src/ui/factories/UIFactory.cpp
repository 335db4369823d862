/*
 * Opens a window in a fixed order: it is placed in the canvas before it is attached, then
 * registered if it is a screen, and the flags are set last.
 */
#include "ui/factories/UIFactory.h"

#include "ui/base/UICanvas.h"

namespace Ui {

UIElement& WindowFactory::Open(std::unique_ptr<UIElement> window, bool isSingle, bool setsAutoClick) const {
    UIElement& opened = *window;
    _uiCanvas.Place(opened);
    Add(std::move(window), _context.Root());
    // A window may close itself while it is being created; it must then neither be registered nor
    // change the flags.
    if (opened.IsDestroyed()) {
        return opened;
    }

    if (opened.IsScreen() && isSingle) {
        _uiCanvas.SwitchScreen(opened);
    } else if (opened.IsScreen()) {
        _uiCanvas.AddElement(opened);
    }
    Engine::Log::Info("[UI] Opened {0}", opened.Name());
    // Last, because closing the replaced screen clears the flags.
    UIElement::SetBlockingUIOverley(IsBlocking());
    if (setsAutoClick) {
        UIElement::SetBlockingAutoClick(IsBlockingAutoClick());
    }
    return opened;
}

} // namespace Ui
