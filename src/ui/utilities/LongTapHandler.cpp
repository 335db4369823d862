/*
 * Each press starts a timer, and longTap is raised if it runs out first.
 */
#include "ui/utilities/LongTapHandler.h"

#include "engine/async/Wait.h"

namespace Ui {

void LongTapHandler::SetPressed(bool pressed) {
    _pressed = pressed;
    // A release cancels the pending tap, and a new press starts the full wait again.
    _wait.EndAll();
    if (pressed) {
        Engine::Log::Error("OnPointerDown");
        Engine::After(_wait, longTapThreshold, [this] { Q_EMIT longTap(_text); });
    }
}

} // namespace Ui
