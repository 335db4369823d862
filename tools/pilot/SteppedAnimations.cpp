#include "tools/pilot/SteppedAnimations.h"

#include <QCoreApplication>

namespace Tools {

SteppedAnimations::SteppedAnimations() {
    install();
    _endless.setStartValue(0);
    _endless.setEndValue(1);
    _endless.setLoopCount(-1);
    _endless.start();
    // The first tick may count real time, so it is spent before anything else moves.
    Advance(0);
}

SteppedAnimations::~SteppedAnimations() {
    _endless.stop();
    uninstall();
}

void SteppedAnimations::start() {
    _seconds = 0;
    QAnimationDriver::start();
}

void SteppedAnimations::Advance(double seconds) {
    // An animation that was just started joins the driver through two posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    _seconds += seconds;
    advance();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Tools
