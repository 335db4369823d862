#pragma once

#include "engine/async/Task.h"
#include "engine/core/MainLoop.h"

namespace Engine {

/// Waits for the end of a frame `count` times; the first may be the end of this one.
inline Task<> EndOfFrame(int count = 1) {
    for (; count > 0; --count) {
        const CompletionSource<> ended;
        Owner listening;
        MainLoop::Current().OnFrameEnd.Subscribe(listening, [ended] { ended.SetResult(); });
        co_await ended.GetFuture();
    }
}

} // namespace Engine
