/*
 * Carries out scene changes by two routes. The hand-off stores its request in CoverSave and loads
 * the loading-screen scene, where Load serves it; the direct route loads the target itself. Both
 * repeat TryLoad, which turns an exception into false so that the retry prompt can be awaited
 * outside the handler.
 */
#include "episodes/loading/LoadingScene.h"

#include "data/records/SceneKeys.h"
#include "engine/core/Log.h"
#include "episodes/delivery/ContentKeyTracker.h"
#include "episodes/loading/ContentScenes.h"
#include "episodes/loading/CoverSave.h"
#include "ui/modal/Prompts.h"

namespace Episodes {

void LoadingScene::LoadScene(const QString& newscene, Data::StoryID newcover, const QStringList& extraKeys) {
    // Written before the change starts, because Load reads it in the new scene. Replacing the
    // whole value also drops the extra keys of an earlier request.
    CoverSave::Current() = {newscene, newcover, extraKeys};
    Connected();
}

void LoadingScene::LoadScene(const QString& newscene) {
    Start(LoadDirectly(newscene));
}

Engine::Task<> LoadingScene::LoadSceneAsync(QString newscene) {
    _keyTracker.AddKey(newscene);
    return _scenes.LoadAsync(newscene);
}

Engine::Task<> LoadingScene::ConnectedAsync() {
    co_await Ui::WaitForConnection(_connectivity);
    while (!co_await TryLoad(Data::SceneKeys::LoadingScreen, "ConnectedAsync")) {
        co_await Ui::AskToRetry();
    }
}

Engine::Task<> LoadingScene::LoadDirectly(QString scene) {
    while (!co_await TryLoad(scene, "LoadingScene")) {
        co_await Ui::AskToRetry();
    }
}

Engine::Task<bool> LoadingScene::TryLoad(QString scene, const char* logTag) {
    try {
        co_await LoadSceneAsync(scene);
        co_return true;
    } catch (const std::exception& error) {
        Engine::Log::Error("[{0}] Error loading scene: {1}", logTag, error.what());
        co_return false;
    }
}

} // namespace Episodes
