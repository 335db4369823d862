/*
 * Changes to a fixed scene by the hand-off, or loads a shipped scene by number.
 */
#include "episodes/loading/LoadScene.h"

#include "data/records/SceneKeys.h"
#include "engine/scene/SceneManager.h"
#include "episodes/loading/SceneDoors.h"

namespace Episodes {

void LoadScene::Load() {
    StopStoryAudio();
    _loadingSceneFactory.Create(true).LoadScene(_sceneName, _storyID);
}

Engine::Future<> LoadScene::LoadLevel(int level) {
    using namespace Data::SceneKeys;
    // Outside 0 to 2, value gives an empty name instead of reading past the list.
    return Engine::SceneManager::Current().Load(QStringList{Boot, MainMenu, LoadingScreen}.value(level));
}

Engine::Task<> LoadScene::LoadYourAsyncScene() {
    co_await LoadLevel(1);
}

} // namespace Episodes
