/*
 * Drives the objects of the project and the active scene from the main loop's events, the
 * project's first. Destroy and Load with a builder only queue their work; EndFrame carries it out
 * after the frame's hooks, first the doomed objects and then at most one load request. Switch
 * takes the old scene down before it builds the new one, whose context has the project's as its
 * parent.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"

namespace Engine {

SceneManager::SceneManager(MainLoop& loop) : _project(std::make_unique<Scene>("Project", nullptr)) {
    loop.OnFrameStart.Subscribe(_owner, [this] {
        ForEachEnabled([](SceneObject& object) {
            // The flag is set before the hook runs, so an object that is disabled and enabled
            // again gets no second OnFirstFrame.
            if (!object._doomed && !std::exchange(object._started, true)) {
                object.OnFirstFrame();
            }
        });
    });
    const auto onceStarted = [this](void (SceneObject::*hook)()) {
        return [this, hook] {
            ForEachEnabled([hook](SceneObject& object) {
                // An object that was added or enabled during this frame has missed the frame's
                // start, so it waits for its OnFirstFrame in a later one.
                if (object._started) {
                    (object.*hook)();
                }
            });
        };
    };
    loop.OnFrame.Subscribe(_owner, onceStarted(&SceneObject::OnFrame));
    loop.OnAfterFrame.Subscribe(_owner, onceStarted(&SceneObject::OnAfterFrame));
    loop.OnFrameEnd.Subscribe(_owner, [this] { EndFrame(); });
}

SceneManager& SceneManager::Current() {
    return Runtime::Current().Scenes();
}

Future<> SceneManager::Load(const QString& name) {
    if (const auto found = _builders.find(name); found != _builders.end()) {
        return Load(name, found->second);
    }
    const CompletionSource<> failed;
    failed.SetError(Error("There is no scene \"{0}\".", name));
    return failed.GetFuture();
}

Future<> SceneManager::Load(const QString& name, Builder builder) {
    return _requests.emplace_back(name, std::move(builder)).loaded.GetFuture();
}

bool SceneManager::Move(SceneObject& object, SceneObject& newParent) {
    // Begins at newParent itself, so a move onto itself is refused too. Such a move would make a
    // ring of objects that own each other.
    for (const SceneObject* above = &newParent; above; above = above->_parent) {
        if (above == &object) {
            return false;
        }
    }
    if (!object._parent) {
        return false;
    }
    // Detach finds the siblings through the old _parent, so that changes only afterwards, and
    // RefreshEnabled comes last because it reads the new parent's state. A move to the present
    // parent puts the object last among its siblings.
    newParent._children.push_back(Detach(object));
    object._parent = &newParent;
    object.RefreshEnabled();
    return true;
}

// Needs an object with a parent. The caller owns the result, and dropping it deletes the object.
std::unique_ptr<SceneObject> SceneManager::Detach(SceneObject& object) {
    auto& siblings = object._parent->_children;
    const auto entry = std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> detached = std::move(*entry);
    siblings.erase(entry);
    return detached;
}

void SceneManager::Shutdown() {
    // The frame subscriptions end first. The active scene then goes before the project, since its
    // context hangs on the project's.
    _owner.EndAll();
    DestroyDoomed();
    Unload(_active);
    DestroyDoomed();
    Unload(_project);
}

void SceneManager::ForEachEnabled(const std::function<void(SceneObject&)>& hook) {
    for (Scene* scene : {_project.get(), _active.get()}) {
        if (scene) {
            scene->Root().Visit([&](SceneObject& object) {
                if (object._enabled) {
                    Guarded([&] { hook(object); });
                }
            });
        }
    }
}

void SceneManager::EndFrame() {
    DestroyDoomed();
    if (!_requests.empty()) {
        // Taken off the queue before Switch, so a Load made by the builder waits for a later
        // frame.
        const Request request = std::move(_requests.front());
        _requests.pop_front();
        Switch(request);
    }
}

void SceneManager::DestroyDoomed() {
    // Takes the front entry anew each time, because hooks run by TearDown may doom further
    // objects, which then go in this same pass.
    while (!_doomed.empty()) {
        const QPointer<SceneObject> object = _doomed.front();
        _doomed.pop_front();
        // The pointer is null when the object was deleted along with its parent. A root has no
        // parent and goes with its Scene instead.
        if (!object || !object->_parent) {
            continue;
        }
        object->TearDown();
        Detach(*object).reset();
    }
}

void SceneManager::Unload(std::unique_ptr<Scene>& scene) {
    if (scene) {
        // While the scene can still be reached: its objects may ask for it as they go.
        scene->Root().TearDown();
        DestroyDoomed();
        scene.reset();
    }
}

void SceneManager::Switch(const Request& request) {
    ++_loadCount;
    OnActiveSceneChanged.Raise(request.name);
    DestroyDoomed();
    Unload(_active);
    _active = std::make_unique<Scene>(request.name, &_project->Context());
    try {
        request.builder(*_active);
        _active->Open();
    } catch (const std::exception& error) {
        Log::Error("The scene \"{0}\" could not be built: {1}", request.name, error.what());
        // The half-built scene makes way for an empty one before the future fails, so that whoever
        // waits for the load finds a scene in place.
        Unload(_active);
        _active = std::make_unique<Scene>(request.name, &_project->Context());
        _active->Open();
        request.loaded.SetError(std::current_exception());
        return;
    }
    Log::Info("[Scene] Loaded {0}", request.name);
    request.loaded.SetResult();
}

} // namespace Engine
