#pragma once

#include "engine/async/Event.h"
#include "engine/scene/Scene.h"

#include <deque>

namespace Engine {

class MainLoop;

/// Keeps the project and the one active scene, and runs their objects' lifecycle.
class SceneManager {
public:
    /// Runs a scene's installers and adds its objects.
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(MainLoop& loop);
    static SceneManager& Current();

    /// What survives scene changes. Its context is the parent of every scene's.
    Scene& Project() { return *_project; }
    Scene* Active() { return _active.get(); }
    QString ActiveName() const { return _active ? _active->Name() : QString(); }
    /// True until the first scene of the run is replaced.
    bool IsFirstScene() const { return _loadCount <= 1; }

    /// Makes a scene that ships with the program loadable by name.
    void Register(const QString& name, Builder builder) { _builders[name] = std::move(builder); }
    bool IsRegistered(const QString& name) const { return _builders.contains(name); }

    /// Replaces the active scene at the end of the frame. The future fails when the name is unknown, and with the
    /// builder's error, which leaves an empty scene.
    Future<> Load(const QString& name);
    Future<> Load(const QString& name, Builder builder);

    /// Raised with the new scene's name while the old one still exists.
    Event<const QString&> OnActiveSceneChanged;

    /// Hands an object to another parent, also one of the other scene. False for a root, and for a move below itself.
    static bool Move(SceneObject& object, SceneObject& newParent);

    /// Destroys the active scene and then the project.
    void Shutdown();

private:
    friend class SceneObject;

    struct Request {
        QString name;
        Builder builder;
        CompletionSource<> loaded;
    };

    void DestroyAtFrameEnd(SceneObject& object) { _doomed.emplace_back(&object); }
    static std::unique_ptr<SceneObject> Detach(SceneObject& object);
    void ForEachEnabled(const std::function<void(SceneObject&)>& hook);
    void EndFrame();
    void DestroyDoomed();
    void Unload(std::unique_ptr<Scene>& scene);
    void Switch(const Request& request);

    std::map<QString, Builder> _builders;
    std::deque<Request> _requests;
    std::deque<QPointer<SceneObject>> _doomed;
    int _loadCount = 0;
    std::unique_ptr<Scene> _project;
    std::unique_ptr<Scene> _active;
    Owner _owner;
};

} // namespace Engine
