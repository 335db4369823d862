#include "accounts/login/OfflinePlayerAuth.h"

#include "accounts/login/PlayerSession.h"
#include "data/database/DBProcessor.h"
#include "data/gamedata/GameDataLoader.h"
#include "data/records/PlayerData.h"

namespace Accounts {

using Data::DBProcessor;
using Engine::Task;

Task<> OfflinePlayerAuth::LoadRemoteConfigDataAsync() {
    _gameData.UseLocalSources();
    co_return;
}

Task<bool> OfflinePlayerAuth::SignIn() {
    // An online attempt may have come first. The local files never report a connection, so its loss ends here.
    DBProcessor::EnableLocalSave(false);
    DBProcessor::SetLocalUserID(GetFallbackUserID());
    if (!DBProcessor::ConnectionState()) {
        DBProcessor::HandleConnectedChanged(true);
    }
    Engine::Log::Info("[OfflinePlayerAuth] Login: Local");
    co_return co_await DBProcessor::SignIn();
}

Task<bool> OfflinePlayerAuth::LoadOrCreatePlayerData() {
    const auto data = co_await LoadOrCreatePlayerDataInternal();
    if (!data) {
        co_return false;
    }
    PlayerSession::UsePlayerData(data, _currencyService);
    Engine::Log::Info("Player data loaded or created: {0}", data->TypeName());
    co_return true;
}

} // namespace Accounts
