#pragma once

#include "engine/async/Task.h"
#include "engine/core/MainLoop.h"

namespace Engine {

class TimedOut : public Error {
public:
    TimedOut() : Error("The operation has timed out.") {}
    explicit TimedOut(const QString& message) : Error(message) {}
};

Task<> NextFrame();
/// Waits at least one frame.
Task<> Delay(double seconds, TimeBase base = TimeBase::Game);
/// Tests at once, and then once a frame.
Task<> WaitUntil(std::function<bool()> condition);

/// Calls `action` once, after the delay, unless the owner ends first.
Future<> After(Owner& owner, double seconds, Action action, TimeBase base = TimeBase::Game);

namespace Detail {

template <class T>
Task<> Forward(Task<T> task, CompletionSource<T> result) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            result.SetResult();
        } else {
            result.SetResult(co_await task);
        }
    } catch (const std::exception&) {
        result.SetError(std::current_exception());
    }
}

} // namespace Detail

/// The task's result; or TimedOut, after `seconds` of unscaled time, and then the task is ended.
template <class T>
Task<T> WithTimeout(Task<T> task, double seconds) {
    const CompletionSource<T> result;
    Owner race;
    After(race, seconds, [result] { result.SetError(TimedOut()); }, TimeBase::Unscaled);
    race.Start(Detail::Forward(std::move(task), result));
    co_return co_await result.GetFuture();
}

/// The same for a future, whose work goes on after the time-out.
template <class T>
Task<T> WithTimeout(Future<T> future, double seconds) {
    return WithTimeout(AsTask(std::move(future)), seconds);
}

/// Runs the tasks side by side and gives their results in order. The first error in that order ends the rest.
template <class T>
Task<std::vector<Detail::Stored<T>>> WhenAll(std::vector<Task<T>> tasks) {
    Owner group;
    std::vector<Future<T>> running;
    for (Task<T>& task : tasks) {
        running.push_back(Detail::Start(group, std::move(task), Detail::Unobserved::Ignore));
    }
    std::vector<Detail::Stored<T>> results;
    for (const Future<T>& future : running) {
        if constexpr (std::is_void_v<T>) {
            co_await future;
        } else {
            results.push_back(co_await future);
        }
    }
    co_return results;
}

/// Queues `job` for the worker thread and gives its result on the main one. Jobs run in call order, also when nobody
/// waits for them any more, so they capture by value.
template <class Job, class T = std::invoke_result_t<Job&>>
Future<T> OnWorker(Job job) {
    const auto outcome = std::make_shared<Detail::Outcome<T>>();
    const auto state = std::make_shared<Detail::FutureState<T>>();
    const auto run = [outcome, job = std::move(job)] {
        try {
            if constexpr (std::is_void_v<T>) {
                job();
                outcome->value.emplace();
            } else {
                outcome->value.emplace(job());
            }
        } catch (const std::exception&) {
            outcome->error = std::current_exception();
        }
    };
    MainLoop::Current().PostToWorker(run, [outcome, state] { state->Settle(std::move(*outcome)); });
    return Future<T>(state);
}

} // namespace Engine
