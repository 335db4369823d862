/*
 * Checks on each frame whether the pointer was pressed over the sprite, and fires Clicked on the
 * game's dispatcher if so.
 */
#include "story/objects/Clickable2D.h"

#include "story/engine/NarrexManager.h"
#include "story/objects/WorldPointer.h"
#include "ui/window/Input.h"

namespace Narrex {

Engine::SignalBus& Clickable2D::Dispatcher() {
    Engine::SignalBus& dispatcher = NarrexManager::Instance()->GetEventDispatcher();
    // Declared on each call, so the signal is known whether a listener or a press comes here
    // first.
    dispatcher.Declare<Clicked>();
    return dispatcher;
}

void Clickable2D::OnFrame() {
    if (clickEnabled && Ui::Input::Current().PointerPressed() && IsUnderPointer(*this)) {
        Dispatcher().Fire(Clicked{this});
    }
}

} // namespace Narrex
