#include "engine/async/Strand.h"

#include <utility>

namespace Engine::Detail {

std::weak_ptr<Strand> Strand::SuspendAt(std::coroutine_handle<> next) {
    _next = next;
    return std::static_pointer_cast<Strand>(shared_from_this());
}

void Strand::Resume() {
    if (!IsActive()) {
        return;
    }
    const auto self = shared_from_this();
    _running = true;
    _next.resume();
    _running = false;
    if (!IsActive()) {
        Release();
    } else if (_root.done()) {
        End();
    }
}

void Strand::OnEnded() {
    // A task that ends its own owner is still on the stack: it is released when it next suspends.
    if (!_running) {
        Release();
    }
}

void Strand::Release() {
    if (const auto root = std::exchange(_root, {})) {
        std::exchange(_settle, {})(root.done());
        root.destroy();
    }
}

} // namespace Engine::Detail
