#pragma once

#include "engine/async/Strand.h"
#include "engine/core/Text.h"

#include <optional>
#include <variant>
#include <vector>

namespace Engine {

/// Raised in whoever awaits work that was ended before it finished.
class Cancelled : public Error {
public:
    Cancelled() : Error("The operation was cancelled.") {}
};

namespace Detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// A value or an error, once there is one.
template <class T>
struct Outcome {
    std::optional<Stored<T>> value;
    std::exception_ptr error;

    bool IsSet() const { return value || error; }
    Stored<T>& Get() {
        if (error) {
            std::rethrow_exception(error);
        }
        return *value;
    }
};

/// Those who wait for one outcome.
class Waiters {
public:
    void Add(std::weak_ptr<Strand> strand) { _strands.push_back(std::move(strand)); }
    bool IsEmpty() const;
    void ResumeAll();

private:
    std::vector<std::weak_ptr<Strand>> _strands;
};

template <class T>
struct FutureState {
    Outcome<T> outcome;
    Waiters waiters;

    bool Settle(Outcome<T> result) {
        if (outcome.IsSet()) {
            return false;
        }
        outcome = std::move(result);
        waiters.ResumeAll();
        return true;
    }
};

} // namespace Detail

/// The result of work that is under way whether or not anyone waits for it. It may be dropped, copied and awaited by
/// many; the work goes on when a waiter ends.
template <class T = void>
class Future {
public:
    Future() = default;
    Future(std::shared_ptr<Detail::FutureState<T>> state, Handle work = {})
        : _state(std::move(state)), _work(std::move(work)) {}

    bool IsDone() const { return _state && _state->outcome.IsSet(); }
    bool IsRunning() const { return _work.IsActive(); }
    /// Ends the task behind this future.
    void Cancel() const { _work.Cancel(); }

    /// The value of a future that is done; raises its error if it failed.
    T Result() const { return static_cast<T>(_state->outcome.Get()); }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        _state->waiters.Add(waiter.promise().strand->SuspendAt(waiter));
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::FutureState<T>> _state;
    Handle _work;
};

/// Completes a future by hand, on the main thread. The first outcome counts, and waiters resume inside that call.
template <class T = void>
class CompletionSource {
public:
    Future<T> GetFuture() const { return Future<T>(_state); }
    bool IsDone() const { return _state->outcome.IsSet(); }

    bool SetResult(Detail::Stored<T> value = {}) const { return Settle({.value = std::move(value)}); }
    bool SetError(std::exception_ptr error) const { return Settle({.error = std::move(error)}); }
    template <std::derived_from<std::exception> E>
    bool SetError(E error) const {
        return SetError(std::make_exception_ptr(std::move(error)));
    }
    bool Cancel() const { return SetError(Cancelled()); }

private:
    bool Settle(Detail::Outcome<T> outcome) const {
        const auto state = _state; // A waiter may destroy this source.
        return state->Settle(std::move(outcome));
    }

    std::shared_ptr<Detail::FutureState<T>> _state = std::make_shared<Detail::FutureState<T>>();
};

/// A future that is done already.
template <class T>
Future<T> Ready(T value) {
    const CompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetFuture();
}

Future<> Ready();

} // namespace Engine
