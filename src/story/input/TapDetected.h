/*
 * Counts taps within a time window and raises an event when they come too close together.
 */
#pragma once

#include "engine/async/Event.h"

namespace Narrex {

/// Notices a reader who taps in a hurry.
class TapDetected {
public:
    Engine::Event<> OnTooManyTaps;

    void RegisterTap(double currentTime) {
        // Taps at 5.0 and 5.4 raise the event; the count then restarts within the same window.
        if (currentTime - _windowStart > CheckInterval) {
            _windowStart = currentTime;
            _tapCount = 1;
        } else if (++_tapCount >= MaxTapsPerSecond) {
            _tapCount = 0;
            OnTooManyTaps.Raise();
        }
    }

private:
    static constexpr int MaxTapsPerSecond = 2;
    static constexpr double CheckInterval = 1;

    int _tapCount = 0;
    double _windowStart = 0;
};

} // namespace Narrex
