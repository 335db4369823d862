/*
 * Averages the frame rate over short spans of unscaled time, and turns itself off unless the
 * configuration asks for it.
 */
#include "shell/tools/UIFramerateCounter.h"

#include "data/settings/LocalConfigService.h"
#include "engine/core/MainLoop.h"

#include <cmath>

namespace Shell {

void UIFramerateCounter::OnCreated() {
    if (!_config.FramerateCounter) {
        Disable();
    }
}

void UIFramerateCounter::OnFrame() {
    _accumulatedDeltaTime += Engine::MainLoop::Current().DeltaTime(Engine::TimeBase::Unscaled);
    ++_accumulatedFrameCount;
    // Dividing by the time really summed allows for overshoot: 31 frames in 0.516 s give 60.08,
    // shown as 60, not 62.
    if (_accumulatedDeltaTime >= _pollingTime) {
        // A half goes to the even neighbour.
        _uiText = QString::number(std::lrint(_accumulatedFrameCount / _accumulatedDeltaTime));
        _accumulatedDeltaTime = 0;
        _accumulatedFrameCount = 0;
        Q_EMIT textChanged();
    }
}

} // namespace Shell
