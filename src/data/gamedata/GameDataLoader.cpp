/*
 * Chooses where the balance and the story list come from, loads both and publishes them to the
 * shared objects it was given. UseOnlineSources or UseLocalSources sets the pair of loaders, and
 * Load then runs them. The online flag, set along with the loaders, decides whether Load also
 * writes local copies.
 */
#include "data/gamedata/GameDataLoader.h"

#include "data/settings/LocalConfigService.h"
#include "data/storage/LocalFileHelper.h"
#include "engine/async/Wait.h"
#include "platform/cloud/IRemoteConfig.h"

namespace Data {
namespace {

namespace Log = Engine::Log;

constexpr double FetchSeconds = 5;

template <class Document>
Engine::Task<> KeepCopy(QString fileName, Document document) {
    // A failed save is only logged, so Load still succeeds with the data it has in memory.
    if (!co_await LocalFileHelper::SaveToSecureJsonAsync(fileName, document)) {
        Log::Error("Failed to save game data locally: {0}", fileName);
    }
}

} // namespace

GameDataLoader::GameDataLoader(GameBalance& balance, StoryList& stories, const LocalConfigService& config,
                               Platform::IRemoteConfig& remoteConfig, const Platform::Endpoints& endpoints,
                               Platform::IHttpClient& http)
    : _balance(balance),
      _stories(stories),
      _config(config),
      _remoteConfig(remoteConfig),
      _endpoints(endpoints),
      _http(http) {
    // Sets both loaders from the start, so Load can be called before a source is chosen.
    UseLocalSources();
}

template <class BalanceSource, class ListSource>
void GameDataLoader::Use(BalanceSource balanceSource, ListSource listSource) {
    // Replacing the loaders destroys the old ones, so the sources must not be switched while a
    // Load is using them.
    _gameBalanceLoader = std::make_unique<GameBalanceLoader>(std::make_unique<BalanceSource>(balanceSource));
    _storyListLoader = std::make_unique<StoryListLoader>(std::make_unique<ListSource>(listSource));
}

Engine::Task<> GameDataLoader::UseOnlineSources() {
    try {
        // A fetch that fails and one that takes longer than five seconds both end in the catch
        // below, which turns to the mirror.
        co_await Engine::WithTimeout(_remoteConfig.Fetch(), FetchSeconds);
        Use(RemoteGameBalanceLoader(_remoteConfig), RemoteStoryListLoader(_remoteConfig));
    } catch (const std::exception& error) {
        Use(MirrorGameBalanceLoader(_endpoints), MirrorStoryListLoader(_endpoints, _http));
        Log::Warning("RemoteConfig fetch failed, fallback loaders enabled: {0}", error.what());
    }
    // Set for the mirror too, so its documents are also kept for offline play.
    _isOnline = true;
}

void GameDataLoader::UseLocalSources() {
    Use(LocalGameBalanceLoader(), LocalStoryListLoader());
    _isOnline = false;
}

Engine::Task<bool> GameDataLoader::Load() {
    try {
        const auto balance = co_await _gameBalanceLoader->LoadAsync();
        if (!balance) {
            Log::Error("Failed to load game balance");
            co_return false;
        }
        const auto catalogue = co_await _storyListLoader->LoadAsync(_config.AppVersion);
        if (!catalogue) {
            Log::Error("Failed to load story list");
            co_return false;
        }
        // Nothing is published until both documents are there. If the balance loads but the list
        // fails, both objects keep their former values.
        _balance.SetData(*balance);
        _stories.SetData(*catalogue);
        // Local documents are not written back to the files they were just read from.
        if (_isOnline) {
            co_await KeepCopy(LocalGameBalanceLoader::FileName, *balance);
            co_await KeepCopy(LocalStoryListLoader::FileName, *catalogue);
        }
        co_return true;
    } catch (const std::exception& error) {
        Log::Error("Game data loading failed: {0}", error.what());
        co_return false;
    }
}

} // namespace Data
