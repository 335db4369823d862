#include "accounts/login/BasePlayerAuth.h"

#include "data/database/DBProcessor.h"
#include "data/gamedata/GameDataLoader.h"
#include "data/records/DataKeys.h"
#include "data/records/PlayerData.h"
#include "engine/async/Wait.h"
#include "engine/files/Preferences.h"
#include "episodes/delivery/ContentServiceResolver.h"
#include "platform/account/IPlayerAccount.h"
#include "platform/device/DeviceIDManager.h"

namespace Accounts {

using Engine::Task;

Task<bool> BasePlayerAuth::AuthenticateAsync() {
    return Logged("Authentication failed: ", SignIn());
}

Task<bool> BasePlayerAuth::LoadGameDataAsync() {
    return _gameData.Load();
}

Task<bool> BasePlayerAuth::InitializeServicesAsync() {
    return Logged("Online services initialization failed: ", LoadRemoteConfigDataAsync());
}

Task<bool> BasePlayerAuth::InitializeContentDeliveryAsync() {
    return Logged("Content Delivery services initialization failed: ", StartContentService());
}

Task<> BasePlayerAuth::StartContentService() {
    // The menu ships with the game, so a content service that reports trouble does not stop the login.
    co_await _contentServiceResolver.Resolve(_isOnline).InitializeAsync();
}

QString BasePlayerAuth::GetFallbackUserID() const {
    // Until the device's records have moved, the account has none. Playing under it would start it afresh, and an
    // account with progress takes no records over.
    if (const auto cached = _account.CachedPlayerId(); cached && !Engine::Preferences::HasKey(DeviceDataKey)) {
        return *cached;
    }
    Engine::Preferences::SetInt(DeviceDataKey, 1);
    Engine::Preferences::Save();
    return Platform::DeviceIDManager::GetDeviceID();
}

Task<std::shared_ptr<Data::PlayerData>> BasePlayerAuth::LoadOrCreatePlayerDataInternal(int retryCount) {
    for (;;) {
        const auto read = co_await Data::DBProcessor::GetData<Data::PlayerData>(Data::DataKeys::Player());
        if (!read.ok || read.data) {
            co_return read.data;
        }
        if (retryCount < 1) {
            Engine::Log::Warning("Max retries reached.");
            co_return nullptr;
        }
        Engine::Log::Warning("LoadSaveData (retries left: {0})", --retryCount);
        co_await Engine::Delay(Data::IDatabaseService::RetrySeconds, Engine::TimeBase::Unscaled);
    }
}

} // namespace Accounts
