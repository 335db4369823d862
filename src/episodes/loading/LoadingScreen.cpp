/*
 * Drives the picture, the bar and the tips, and runs the last load through a SceneLoader. If the
 * target fails, LoadMenuScene replaces the loader with one for the menu, whose own failure goes to
 * FallBackToMenu instead of starting over.
 */
#include "episodes/loading/LoadingScreen.h"

#include "data/records/SceneKeys.h"
#include "engine/async/Wait.h"
#include "engine/content/AssetSet.h"
#include "episodes/loading/ContentScenes.h"
#include "episodes/loading/LoadCover.h"
#include "episodes/loading/SceneDoors.h"
#include "platform/display/IScreenSleep.h"
#include "ui/modal/Prompts.h"

namespace Episodes {
namespace {

constexpr double TipSeconds = 5;
// Serves both as the pause between polls and as the time counted towards the next tip, so a tip
// lasts 5 / 0.1 = 50 updates.
constexpr double UpdateSeconds = 0.1;

} // namespace

void LoadingScreen::SetupUI(const LoadCover* cover) {
    _picture = cover ? Engine::ShippedAssets().FindSprite(cover->loadingScreenCover).Url() : QUrl();
    Q_EMIT pictureChanged();
    _loadingUI.SetupLoadingTips(cover ? cover->loadingTips : std::vector<QString>(), TipSeconds);
}

void LoadingScreen::UpdateUIProgress(double progress) {
    _loadingUI.UpdateProgress(progress);
    _loadingUI.UpdateLoadingTips(UpdateSeconds);
}

void LoadingScreen::Loader(const QString& scene, const QStringList& keys) {
    StopStoryAudio();
    _sceneLoader.emplace(scene, [this] { LoadMenuScene(); }, _downloadQueue, _scenes, keys);
    Connected();
}

void LoadingScreen::LoadMenuScene() {
    // This may run from the failure action of the loader that emplace destroys, which is why
    // SceneLoader calls a copy of that action.
    _sceneLoader.emplace(
        Data::SceneKeys::MainMenu, [this] { _scenes.FallBackToMenu(Data::SceneKeys::MainMenu); }, _downloadQueue,
        _scenes);
    StartLoading();
}

void LoadingScreen::OnFirstFrame() {
    _screenSleep.SetNeverSleep(true);
}

void LoadingScreen::OnDestroyed() {
    _screenSleep.SetNeverSleep(false);
}

Engine::Task<> LoadingScreen::StartWhenConnected() {
    co_await Ui::WaitForConnection(_connectivityManager);
    StartLoading();
}

void LoadingScreen::StartLoading() {
    const auto updateFromNow = [this] {
        // Ends the running loop first, so that a single one polls; the new one updates the bar at
        // once.
        _progressUpdates.Cancel();
        _progressUpdates = Start(UpdateLoadingProgress());
    };
    // Both subscriptions come before the start, so that neither event can be missed.
    _sceneLoader->SizeCompleted.Subscribe(*this, updateFromNow);
    _sceneLoader->Completed.Subscribe(*this, updateFromNow);
    _sceneLoader->StartLoading();
}

// Has no end of its own and runs until it is cancelled. It looks up the loader on each round, so
// it follows a replacement.
Engine::Task<> LoadingScreen::UpdateLoadingProgress() {
    for (;;) {
        _loadingUI.UpdateProgress(_sceneLoader->GetProgress(), _sceneLoader->GetSize());
        _loadingUI.UpdateLoadingTips(UpdateSeconds);
        co_await Engine::Delay(UpdateSeconds);
    }
}

} // namespace Episodes
