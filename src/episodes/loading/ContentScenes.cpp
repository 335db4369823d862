/*
 * Fetches a scene's files, lets the caller finish, and then swaps scenes under a watch that leads
 * to the menu on failure. Registered scenes skip the download.
 */
#include "episodes/loading/ContentScenes.h"

#include "data/records/SceneKeys.h"
#include "engine/async/Wait.h"
#include "engine/content/ContentSystem.h"
#include "engine/scene/SceneManager.h"
#include "ui/modal/Prompts.h"

namespace Episodes {
namespace {

using Engine::SceneManager;

constexpr int MenuTriesBeforeAsking = 3;
constexpr double MenuRetrySeconds = 1;

} // namespace

Engine::Task<> ContentScenes::LoadAsync(QString key, Engine::Task<> beforeChange) {
    SceneManager& scenes = SceneManager::Current();
    if (scenes.IsRegistered(key)) {
        co_await beforeChange;
        co_return co_await _owner.Start(Watch(key, scenes.Load(key)));
    }
    // Fetched before beforeChange is awaited, so a failed download reaches the caller while its
    // scene is still intact.
    const Engine::AssetSet assets = co_await Fetch(key);
    co_await beforeChange;
    const auto build = [this, key, assets](Engine::Scene& scene) { _builder.Build(scene, key, assets); };
    co_await _owner.Start(Watch(key, scenes.Load(key, build)));
}

void ContentScenes::FallBackToMenu(const QString& failedScene) {
    // Further failures join the fallback already running instead of starting a second one.
    if (!_fallingBack.IsRunning()) {
        _fallingBack = _owner.Start(LoadMenuPersistently(failedScene == Data::SceneKeys::MainMenu ? 1 : 0));
    }
}

Engine::Task<Engine::AssetSet> ContentScenes::Fetch(QString key) {
    co_await _content.StartDownload({key})->Completion();
    try {
        co_return co_await _content.OpenAsync(key);
    } catch (const Engine::Error& error) {
        Engine::Log::Warning("[ContentScenes] {0}", error.what());
    }
    // Files that would not open are requested once more. A second failure is passed to the caller.
    co_await _content.StartDownload({key})->Completion();
    co_return co_await _content.OpenAsync(key);
}

Engine::Task<> ContentScenes::Watch(QString key, Engine::Future<> load) {
    try {
        co_await load;
    } catch (const std::exception&) {
        // The error ends here, so LoadAsync completes normally although the menu is being loaded
        // instead.
        FallBackToMenu(key);
    }
}

Engine::Task<> ContentScenes::LoadMenuPersistently(int failures) {
    for (;; ++failures) {
        // From 0 failures there are three tries a second apart, then the question, then a try at
        // once. A failed menu starts at 1 and gets two tries before the question.
        if (failures == MenuTriesBeforeAsking) {
            co_await Ui::AskToRetry();
            failures = 0;
        } else if (failures > 0) {
            co_await Engine::Delay(MenuRetrySeconds, Engine::TimeBase::Unscaled);
        }
        try {
            co_return co_await SceneManager::Current().Load(Data::SceneKeys::MainMenu);
        } catch (const std::exception& error) {
            Engine::Log::Warning("[ContentScenes] The main menu did not load: {0}", error.what());
        }
    }
}

} // namespace Episodes
