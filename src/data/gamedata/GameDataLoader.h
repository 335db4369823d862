#pragma once

#include "data/gamedata/GameBalanceLoader.h"
#include "data/gamedata/StoryListLoader.h"

namespace Data {

struct LocalConfigService;

/// The login's work on the game data: it chooses the sources and fills the project's GameBalance and StoryList.
/// The sources are the local copies until UseOnlineSources has run.
class GameDataLoader {
public:
    GameDataLoader(GameBalance& balance, StoryList& stories, const LocalConfigService& config,
                   Platform::IRemoteConfig& remoteConfig, const Platform::Endpoints& endpoints,
                   Platform::IHttpClient& http);

    /// Fetches the remote configuration and takes it as the source, or the mirror when the fetch fails or is late.
    Engine::Task<> UseOnlineSources();
    void UseLocalSources();

    /// Loads both documents, and keeps copies of online ones for offline play. False changes nothing.
    Engine::Task<bool> Load();

private:
    template <class BalanceSource, class ListSource>
    void Use(BalanceSource balanceSource, ListSource listSource);

    GameBalance& _balance;
    StoryList& _stories;
    const LocalConfigService& _config;
    Platform::IRemoteConfig& _remoteConfig;
    const Platform::Endpoints& _endpoints;
    Platform::IHttpClient& _http;
    std::unique_ptr<IGameBalanceLoader> _gameBalanceLoader;
    std::unique_ptr<IStoryListLoader> _storyListLoader;
    bool _isOnline = false;
};

} // namespace Data
