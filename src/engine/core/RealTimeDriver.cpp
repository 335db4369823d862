#include "engine/core/RealTimeDriver.h"

#include "engine/core/MainLoop.h"

namespace Engine {
namespace {

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double LongestFrameSeconds = 0.25;
constexpr int FrozenFrameRate = 10;

} // namespace

RealTimeDriver::RealTimeDriver() {
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout([this] { Step(); });
    _timer.start();
    _sinceLastFrame.start();
}

void RealTimeDriver::Step() {
    const double seconds = static_cast<double>(_sinceLastFrame.nsecsElapsed()) / 1e9;
    _sinceLastFrame.start();
    MainLoop& loop = MainLoop::Current();
    loop.Step(Frozen ? 0 : std::min(seconds, LongestFrameSeconds));

    const int interval = 1000 / (Frozen ? FrozenFrameRate : std::max(loop.TargetFrameRate, 1));
    if (_timer.interval() != interval) {
        _timer.setInterval(interval);
    }
}

} // namespace Engine
