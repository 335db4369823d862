#pragma once

#include "engine/async/Future.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

struct PromiseBase {
    Strand* strand = nullptr;
    std::coroutine_handle<> caller;

    /// Control passes between tasks only while their owner wants them to go on.
    std::coroutine_handle<> IfActive(std::coroutine_handle<> next) const {
        return next && strand->IsActive() ? next : std::noop_coroutine();
    }

    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            return self.promise().IfActive(self.promise().caller);
        }
    };

    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
};

template <class T>
struct ValuePromise : PromiseBase {
    Outcome<T> outcome;
    void return_value(T value) { outcome.value.emplace(std::move(value)); }
};

template <>
struct ValuePromise<void> : PromiseBase {
    Outcome<void> outcome;
    void return_void() { outcome.value.emplace(); }
};

void LogUnobserved(const std::exception_ptr& error);

enum class Unobserved { Log, Ignore };

template <class T>
Future<T> Start(Owner& owner, Task<T> task, Unobserved unobserved);

} // namespace Detail

/// A routine or an asynchronous call. It is either awaited, and then ends with its caller, or given to an owner with
/// Owner::Start; both run it at once, up to its first real wait. It takes its arguments by value, and is never a
/// lambda with captures.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::ValuePromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        void unhandled_exception() { this->outcome.error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Task() {
        if (_frame) {
            _frame.destroy();
        }
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _frame.promise().strand = caller.promise().strand;
        _frame.promise().caller = caller;
        return _frame.promise().IfActive(_frame);
    }
    T await_resume() { return static_cast<T>(std::move(_frame.promise().outcome.Get())); }

private:
    friend Future<T> Detail::Start<T>(Owner&, Task, Detail::Unobserved);

    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

template <class T>
Future<T> Detail::Start(Owner& owner, Task<T> task, Unobserved unobserved) {
    const auto frame = std::exchange(task._frame, {});
    const auto state = std::make_shared<FutureState<T>>();
    const auto strand = std::make_shared<Strand>(frame, [=](bool finished) {
        if (!finished) {
            state->Settle({.error = std::make_exception_ptr(Cancelled())});
            return;
        }
        Outcome<T>& outcome = frame.promise().outcome;
        if (outcome.error && unobserved == Unobserved::Log && state->waiters.IsEmpty()) {
            LogUnobserved(outcome.error);
        }
        state->Settle(std::move(outcome));
    });
    frame.promise().strand = strand.get();
    owner.Adopt(strand);
    strand->Resume();
    return Future<T>(state, Handle(strand));
}

template <class T>
Future<T> Owner::Start(Task<T> task) {
    return Detail::Start(*this, std::move(task), Detail::Unobserved::Log);
}

/// Turns a future into a task, for the functions that take one.
template <class T>
Task<T> AsTask(Future<T> future) {
    co_return co_await future;
}

} // namespace Engine
