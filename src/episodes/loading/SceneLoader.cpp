#include "episodes/loading/SceneLoader.h"

#include "engine/async/Wait.h"
#include "episodes/delivery/IDownloadQueue.h"
#include "episodes/loading/ContentScenes.h"

namespace Episodes {
namespace {

constexpr double DownloadStart = 0.3;
constexpr double DownloadEnd = 0.8;

} // namespace

SceneLoader::SceneLoader(QString scene, Engine::Action onLoadingFailed, IDownloadQueue& downloadQueue,
                         ContentScenes& scenes, const QStringList& extraKeys)
    : _sceneKey(std::move(scene)),
      _keys(QStringList{_sceneKey} + extraKeys),
      _onLoadingFailed(std::move(onLoadingFailed)),
      _downloadQueue(downloadQueue),
      _scenes(scenes) {}

double SceneLoader::GetProgress() const {
    switch (_state) {
    case ESceneState::NONE:
        break;
    case ESceneState::DOWNLOADING:
        return std::lerp(DownloadStart, DownloadEnd, std::clamp(_downloadQueue.GetProgress(), 0.0, 1.0));
    case ESceneState::LOADING:
        // A scene is built within one frame, so the load has one step: its files are checked and at hand.
        if (_isComplete) {
            return 1;
        }
        return _downloadSize > 0 ? DownloadEnd : DownloadStart;
    }
    return DownloadStart;
}

Engine::Task<> SceneLoader::LoadOrFail() {
    try {
        if (co_await Load()) {
            co_return;
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("[SceneLoader] Error loading {0}: {1}", _sceneKey, error.what());
    }
    // A copy, since the action may replace this loader.
    Engine::Action{_onLoadingFailed}();
}

Engine::Task<bool> SceneLoader::Load() {
    _downloadSize = co_await _downloadQueue.GetSizeMbAsync(_keys);
    SizeCompleted.Raise();
    if (_downloadSize > 0) {
        _state = ESceneState::DOWNLOADING;
        if (!co_await _downloadQueue.DownloadAsync(_keys)) {
            co_return false;
        }
    }
    _state = ESceneState::LOADING;
    co_await _scenes.LoadAsync(_sceneKey, Complete());
    co_return true;
}

Engine::Task<> SceneLoader::Complete() {
    _isComplete = true;
    Completed.Raise();
    // One whole frame draws the full bar, which stays on the screen while the next builds the scene.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
}

} // namespace Episodes
