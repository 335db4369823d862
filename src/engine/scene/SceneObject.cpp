/*
 * Carries objects from joining a tree to their teardown. Create brings a tree to life parents
 * first, RefreshEnabled derives _enabled from an object's own switch and its parent's state and
 * hands a change down, and TearDown silences a whole tree but leaves deletion to whoever owns it.
 * The flags decide which hooks run, so a second SetActive(true) in a row calls none.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Guarded.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

SceneObject::~SceneObject() {
    // Each child leaves the list before it is deleted, the last one first, so a child's destructor
    // does not meet itself among the children.
    while (!_children.empty()) {
        const auto child = std::move(_children.back());
        _children.pop_back();
    }
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

SceneObject* SceneObject::FindChild(const QString& name) const {
    // Doomed children are passed over, so a replacement of the same name is found within the same
    // frame.
    const auto found =
        std::ranges::find_if(_children, [&](const auto& child) { return !child->_doomed && child->Name() == name; });
    return found == _children.end() ? nullptr : found->get();
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshEnabled();
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) {
        SceneManager::Current().DestroyAtFrameEnd(*this);
    }
}

Future<> SceneObject::StartRoutine(Task<> routine) {
    if (!_enabled) {
        Log::Warning("A routine was not started, because \"{0}\" is disabled.", Name());
        return Ready();
    }
    return _whileEnabled.Start(std::move(routine));
}

void SceneObject::AttachObject(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    SceneObject& attached = *_children.emplace_back(std::move(child));
    // Below a parent that is not yet created the child just waits: the parent's own Create will
    // reach it.
    if (_created && !_tornDown) {
        attached.Create();
    }
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    // By index, since a visit may add children.
    for (std::size_t index = 0; index < _children.size(); ++index) {
        _children[index]->Visit(visit);
    }
}

void SceneObject::Create() {
    Visit([](SceneObject& object) {
        // A child added in OnCreated is created at once by AttachObject and then met again by this
        // walk, which must skip it.
        if (!std::exchange(object._created, true)) {
            // Enabled already, so that OnCreated may start routines or switch the object off.
            object._enabled = object._activeSelf && (!object._parent || object._parent->_enabled);
            // An inactive object that switches itself on in OnCreated has had OnEnabled from
            // RefreshEnabled already. This is false then, so the hook does not run twice.
            const bool wasEnabled = object._enabled;
            Guarded([&] {
                object.MakeLook();
                object.OnCreated();
            });
            if (wasEnabled && object._enabled) {
                Guarded([&] { object.OnEnabled(); });
            }
        }
    });
}

void SceneObject::RefreshEnabled() {
    const bool enabled = _created && !_tornDown && _activeSelf && (!_parent || _parent->_enabled);
    if (std::exchange(_enabled, enabled) == enabled) {
        return;
    }
    ShowLook(enabled);
    if (enabled) {
        Guarded([this] { OnEnabled(); });
    } else {
        _whileEnabled.EndAll();
        Guarded([this] { OnDisabled(); });
    }
    // Goes over a copy of the list, since hooks may add or move children meanwhile.
    for (SceneObject* child : Children()) {
        child->RefreshEnabled();
    }
}

void SceneObject::TearDown() {
    // The whole tree is marked before any hook runs, so no hook can enable a part of it again, and
    // a child attached now is not created.
    Visit([](SceneObject& object) { object._doomed = object._tornDown = true; });
    RefreshEnabled();
    Visit([](SceneObject& object) {
        // Unload tears a root down and ~Scene does so again; clearing _created keeps OnDestroyed
        // to one call.
        if (std::exchange(object._created, false)) {
            Guarded([&] { object.OnDestroyed(); });
        }
    });
    std::vector<SceneObject*> ended;
    Visit([&](SceneObject& object) {
        object._whileEnabled.EndAll();
        object.EndAll();
        ended.push_back(&object);
    });
    std::ranges::reverse(ended); // A look may lean on its parent's.
    for (SceneObject* object : ended) {
        object->DropLook();
    }
}

} // namespace Engine
