#pragma once

#include "engine/container/Container.h"

namespace Engine {

/// A tree of objects and the container context that serves them. The project is one too, kept for the whole run.
class Scene {
public:
    Scene(const QString& name, Container* parent)
        : _root(std::make_unique<SceneObject>(name)), _context(*_root, parent) {}
    ~Scene();

    QString Name() const { return _root->Name(); }
    SceneObject& Root() { return *_root; }
    Container& Context() { return _context; }

    /// Adds an object whose constructor takes `args` and then its dependencies.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return _root->Attach(_context.Make<T>(std::forward<Args>(args)...));
    }

    /// Ends the building: the objects come to life in the order they were added, and then the context starts.
    void Open();

private:
    std::unique_ptr<SceneObject> _root;
    Container _context;
};

} // namespace Engine
