/*
 * Loads the balance document from one of three sources: the fetched remote configuration, a web
 * mirror or the secure local file. Each source logs a failed load and gives nothing, so the caller
 * needs no knowledge of which one is in use.
 */
#include "data/gamedata/GameBalanceLoader.h"

#include "data/gamedata/GameDataMirror.h"
#include "data/online/WebRequestHelper.h"
#include "data/storage/LocalFileHelper.h"
#include "engine/core/Log.h"
#include "platform/cloud/IRemoteConfig.h"

namespace Data {
namespace {

namespace Log = Engine::Log;

// Names the configuration entry and also the mirror's file, as UrlOf builds a path that ends in
// "GameBalanceSub.json".
constexpr auto RemoteKey = "GameBalanceSub";

GameBalanceDto Parse(const QString& json) {
    return Engine::FromJson<GameBalanceDto>(Engine::ParseJson(json));
}

} // namespace

GameBalanceLoad RemoteGameBalanceLoader::LoadGameBalance() {
    try {
        if (_config.HasKey(RemoteKey)) {
            const GameBalanceDto balance = Parse(_config.GetJson(RemoteKey));
            Log::Info("Game balance loaded successfully.");
            co_return balance;
        }
        Log::Error("Game balance not found in Remote Config.");
    } catch (const Engine::Error& error) {
        // Takes errors of the parser too, so a malformed document ends like a missing one.
        Log::Error("Error loading game balance: {0}", error.what());
    }
    co_return std::nullopt;
}

GameBalanceLoad MirrorGameBalanceLoader::LoadGameBalance() {
    try {
        const auto json = co_await WebRequestHelper::GetJsonAsync(GameDataMirror::UrlOf(_endpoints, RemoteKey),
                                                                  GameDataMirror::TimeoutSeconds);
        // An empty answer counts as a failed load and never reaches the parser.
        if (json && !json->isEmpty()) {
            const GameBalanceDto balance = Parse(*json);
            Log::Info("[GameDataLoader] Game balance loaded successfully.");
            co_return balance;
        }
        Log::Error("[GameDataLoader] Failed to load game balance: empty response");
    } catch (const Engine::Error& error) {
        Log::Error("[GameDataLoader] Error loading game balance: {0}", error.what());
    }
    co_return std::nullopt;
}

GameBalanceLoad LocalGameBalanceLoader::LoadGameBalance() {
    // GameDataLoader::Load writes this file after an online load, so it is absent until one has
    // succeeded.
    const auto balance = co_await LocalFileHelper::LoadFromSecureJsonAsync<GameBalanceDto>(FileName);
    if (!balance) {
        Log::Error("Game balance file not found for offline mode");
    }
    co_return balance;
}

} // namespace Data
