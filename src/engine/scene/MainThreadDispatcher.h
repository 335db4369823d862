#pragma once

#include "engine/async/Event.h"
#include "engine/scene/SceneObject.h"

#include <mutex>

namespace Engine {

/// Takes actions from any thread and runs them, in order, in the next frame.
class MainThreadDispatcher : public SceneObject {
public:
    void Enqueue(Action action) {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(action));
    }

private:
    void OnFrame() override {
        std::unique_lock lock(_mutex);
        const auto due = std::exchange(_queue, {});
        lock.unlock();
        for (const Action& action : due) {
            Guarded(action);
        }
    }

    std::mutex _mutex;
    std::vector<Action> _queue;
};

} // namespace Engine
