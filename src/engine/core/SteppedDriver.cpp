/*
 * Moves the manual clock and the main loop together by fixed frames, settling events and outside
 * work before each one.
 */
#include "engine/core/SteppedDriver.h"

#include "engine/async/OutsideWork.h"
#include "engine/core/MainLoop.h"

#include <QCoreApplication>
#include <QThread>

namespace Engine {

void SteppedDriver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Settle();
        _clock.Advance(FrameSeconds);
        MainLoop::Current().Step(FrameSeconds);
        AfterFrame(FrameSeconds);
    }
}

void SteppedDriver::Advance(double seconds) {
    // Rounds up to whole frames, less a sliver for rounding errors: 1.2 frames become 2, but
    // 30.0000001 stay 30.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-6)));
}

bool SteppedDriver::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is asked before the limit, so success on the last step still counts.
    for (double elapsed = 0; !condition(); elapsed += FrameSeconds) {
        if (elapsed >= limitSeconds) {
            return false;
        }
        Step();
    }
    return true;
}

void SteppedDriver::Settle() {
    QCoreApplication::processEvents();
    while (OutsideWork::Pending() > HeldRequests()) {
        QThread::usleep(100);
        QCoreApplication::processEvents();
    }
    // processEvents leaves objects given to deleteLater waiting, so they are released here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Engine
