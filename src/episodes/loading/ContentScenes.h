#pragma once

#include "engine/async/Task.h"

namespace Engine {
class AssetSet;
class ContentSystem;
class Scene;
} // namespace Engine

namespace Episodes {

/// Builds an episode or a wardrobe scene from its downloaded files.
class IStorySceneBuilder {
public:
    virtual ~IStorySceneBuilder() = default;
    virtual void Build(Engine::Scene& scene, const QString& key, const Engine::AssetSet& assets) = 0;
};

/// Replaces the active scene by the one a content key names, be it shipped or downloaded. It outlives the scenes, so
/// it is also what brings the player back to the menu when one breaks while it is being built.
class ContentScenes {
public:
    ContentScenes(Engine::ContentSystem& content, IStorySceneBuilder& builder) : _content(content), _builder(builder) {}

    /// Fails, with the caller's scene still standing, when the files cannot be had. `beforeChange` runs once they
    /// are at hand, and is the last that the caller's scene gets to do.
    Engine::Task<> LoadAsync(QString key, Engine::Task<> beforeChange = Engine::AsTask(Engine::Ready()));
    /// Loads the main menu in place of the scene that failed, trying again until that works.
    void FallBackToMenu(const QString& failedScene);

private:
    Engine::Task<Engine::AssetSet> Fetch(QString key);
    Engine::Task<> Watch(QString key, Engine::Future<> load);
    Engine::Task<> LoadMenuPersistently(int failures);

    Engine::ContentSystem& _content;
    IStorySceneBuilder& _builder;
    Engine::Future<> _fallingBack;
    Engine::Owner _owner;
};

} // namespace Episodes
