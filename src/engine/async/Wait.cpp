#include "engine/async/Wait.h"

namespace Engine {
namespace {

/// Frame lengths do not add up exactly; without this a delay of six frames might take seven.
constexpr double TimeTolerance = 1e-6;

/// Resumes in the first later frame in which `isDue`, which must not fail, holds.
struct LaterFrame : std::suspend_always {
    std::function<bool()> isDue;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        MainLoop::Current().Poll([this, waiting = waiter.promise().strand->SuspendAt(waiter)] {
            const auto strand = waiting.lock();
            if (!strand || !strand->IsActive()) {
                return true;
            }
            if (!isDue()) {
                return false;
            }
            strand->Resume();
            return true;
        });
    }
};

Task<> CallLater(double seconds, Action action, TimeBase base) {
    co_await Delay(seconds, base);
    action();
}

} // namespace

Task<> NextFrame() {
    co_await LaterFrame{.isDue = [] { return true; }};
}

Task<> Delay(double seconds, TimeBase base) {
    const MainLoop& loop = MainLoop::Current();
    // A number that is none, such as a story's 0 / 0, would never be due.
    const double end = loop.Time(base) + (std::isnan(seconds) ? 0 : seconds) - TimeTolerance;
    co_await LaterFrame{.isDue = [&] { return loop.Time(base) >= end; }};
}

Task<> WaitUntil(std::function<bool()> condition) {
    while (!condition()) {
        co_await NextFrame();
    }
}

Future<> After(Owner& owner, double seconds, Action action, TimeBase base) {
    return owner.Start(CallLater(seconds, std::move(action), base));
}

} // namespace Engine
