/*
 * A press starts a coroutine that raises hold until its owner ends it. With the default times,
 * hold comes 0.3 s after the press and then about every 0.1 s.
 */
#include "ui/utilities/HoldButton.h"

#include "engine/async/Wait.h"

namespace Ui {

void HoldButton::SetPressed(bool pressed) {
    _pressed = pressed;
    // Repeat has no end of its own, so the release ends it here, and a renewed press cannot leave
    // two running.
    StopHold();
    if (pressed) {
        // Started before click is raised, so a click handler that calls StopHold ends this hold.
        _repeat.Start(Repeat());
        Q_EMIT click();
    }
}

Engine::Task<> HoldButton::Repeat() {
    co_await Engine::Delay(_delay);
    while (true) {
        Q_EMIT hold();
        co_await Engine::Delay(_interval);
    }
}

} // namespace Ui
