/*
 * Reports every tap to the detector, but lets the writer advance at most once per 0.1 seconds.
 */
#include "story/input/DialogInput.h"

#include "engine/core/MainLoop.h"
#include "story/input/TapDetected.h"
#include "story/writer/Writer.h"

namespace Narrex {
namespace {

constexpr double NextClickDelay = 0.1;

} // namespace

void DialogInput::SetButtonClickedFlag() {
    const double now = Engine::MainLoop::Current().Time();
    _tapDetected.RegisterTap(now);
    // Dropped taps do not extend the delay.
    if (now - _lastClickTime >= NextClickDelay) {
        _lastClickTime = now;
        _writer.OnNextLineEvent();
    }
}

} // namespace Narrex
