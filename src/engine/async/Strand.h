#pragma once

#include "engine/async/Owner.h"

#include <coroutine>
#include <functional>

namespace Engine::Detail {

/// A started task together with the tasks it is awaiting. It waits in one place at a time and ends as a whole.
class Strand final : public Owned {
public:
    /// `settle` is told whether the task ran to its end, just before its frame is destroyed.
    Strand(std::coroutine_handle<> root, std::function<void(bool finished)> settle)
        : _root(root), _next(root), _settle(std::move(settle)) {}

    /// Notes where to go on, and gives the reference that whoever wakes us keeps.
    std::weak_ptr<Strand> SuspendAt(std::coroutine_handle<> next);
    void Resume();

private:
    void OnEnded() override;
    void Release();

    std::coroutine_handle<> _root;
    std::coroutine_handle<> _next;
    std::function<void(bool)> _settle;
    bool _running = false;
};

} // namespace Engine::Detail
