#pragma once

#include "episodes/loading/LoadingScene.h"

namespace Episodes {

/// A way to one fixed scene, for a button of a scene to call.
class LoadScene : public Engine::SceneObject {
public:
    LoadScene(QString sceneName, Data::StoryID storyID, LoadingScene::Factory& loadingSceneFactory)
        : _sceneName(std::move(sceneName)), _storyID(storyID), _loadingSceneFactory(loadingSceneFactory) {}

    void Load();
    /// Loads a shipped scene by its place in the build: the boot, the main menu, the loading screen. Any other place
    /// fails the future.
    static Engine::Future<> LoadLevel(int level);
    static Engine::Task<> LoadYourAsyncScene();

private:
    QString _sceneName;
    Data::StoryID _storyID;
    LoadingScene::Factory& _loadingSceneFactory;
};

} // namespace Episodes
