#pragma once

#include "engine/async/Task.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// Something that lives in a scene, in a tree whose parents own their children. Its constructor receives its
/// dependencies; the hooks below follow, in their order. As an Owner it keeps things until it is destroyed.
/// A QPointer is the way to remember an object that may go first.
class SceneObject : public QObject, public Owner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game")

public:
    explicit SceneObject(const QString& name = {}) { setObjectName(name); }
    ~SceneObject() override;

    QString Name() const { return objectName(); }
    SceneObject* Parent() const { return _parent; }
    std::vector<SceneObject*> Children() const;

    /// Takes the child, which comes to life now, or with its parent when that is still being built.
    template <class T>
    T& Attach(std::unique_ptr<T> child) {
        T& attached = *child;
        AttachObject(std::move(child));
        return attached;
    }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Attach(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// This object and all below it that are a `T`, inactive ones included, parents first.
    template <class T>
    std::vector<T*> FindAll() {
        std::vector<T*> found;
        Visit([&](SceneObject& object) {
            if (T* match = dynamic_cast<T*>(&object)) {
                found.push_back(match);
            }
        });
        return found;
    }

    template <class T>
    T* Find() {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    SceneObject* FindChild(const QString& name) const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Alive and active, as are all its parents.
    bool IsEnabled() const { return _enabled; }

    /// Destroys the object, with its children, at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _doomed; }

    /// Owns what ends when the object is disabled.
    Owner& WhileEnabled() { return _whileEnabled; }
    /// Starts a task that ends when the object is disabled. On a disabled object it does not start.
    Future<> StartRoutine(Task<> routine);

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class SceneManager;
    friend class Scene;

    // For a base class that gives the object a look, whose subclasses keep the hooks above to themselves.
    virtual void MakeLook() {}
    virtual void ShowLook(bool /*shown*/) {}
    virtual void DropLook() {}

    void AttachObject(std::unique_ptr<SceneObject> child);
    void Visit(const std::function<void(SceneObject&)>& visit);
    void Create();
    void RefreshEnabled();
    void TearDown();

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    Owner _whileEnabled;
    bool _created = false;
    bool _activeSelf = true;
    bool _enabled = false;
    bool _started = false;
    bool _doomed = false;
    bool _tornDown = false;
};

} // namespace Engine
