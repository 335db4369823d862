#pragma once

#include "engine/core/Clock.h"

#include <functional>

namespace Engine {

/// Drives the main loop on virtual time, as fast as the machine goes. Time stands still while outside work is under
/// way, so that a request which is being answered never times out.
class SteppedDriver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit SteppedDriver(ManualClock& clock) : _clock(clock) {}

    void Step(int frames = 1);
    void Advance(double seconds);
    /// Steps until the condition holds; false when it still does not after `limitSeconds` of virtual time.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    /// Delivers pending events and waits for outside work, without moving time.
    void Settle();

    /// How many requests a server is holding back on purpose; time does not wait for those.
    std::function<int()> HeldRequests = [] { return 0; };
    /// Called after each frame with its length, for what else runs on virtual time.
    std::function<void(double)> AfterFrame = [](double) {};

private:
    ManualClock& _clock;
};

} // namespace Engine
