#pragma once

#include "accounts/login/IPlayerAuth.h"
#include "engine/core/Log.h"

namespace Data {
class GameDataLoader;
class ICurrencyService;
struct PlayerData;
} // namespace Data

namespace Episodes {
class ContentServiceResolver;
}

namespace Platform {
class IPlayerAccount;
}

namespace Accounts {

/// What the online and the offline login do alike.
class BasePlayerAuth : public IPlayerAuth {
public:
    /// The preference that is set while records may lie under the device id and wait to be moved to an account.
    static constexpr auto DeviceDataKey = "DeviceID";

    Engine::Task<bool> AuthenticateAsync() final;
    Engine::Task<bool> LoadGameDataAsync() final;
    Engine::Task<bool> InitializeServicesAsync() final;
    Engine::Task<bool> InitializeContentDeliveryAsync() final;

protected:
    BasePlayerAuth(bool isOnline, Data::ICurrencyService& currencyService, Data::GameDataLoader& gameData,
                   Platform::IPlayerAccount& account, Episodes::ContentServiceResolver& contentServiceResolver)
        : _currencyService(currencyService),
          _gameData(gameData),
          _account(account),
          _isOnline(isOnline),
          _contentServiceResolver(contentServiceResolver) {}

    virtual Engine::Task<> LoadRemoteConfigDataAsync() = 0;
    virtual Engine::Task<bool> SignIn() = 0;

    /// The player who last signed in on this device, or the device itself while the records lie under its id.
    QString GetFallbackUserID() const;
    /// Null when the read is refused, or has brought no record after `retryCount` further tries.
    static Engine::Task<std::shared_ptr<Data::PlayerData>> LoadOrCreatePlayerDataInternal(int retryCount = 3);

    /// The step's result, where a step without one succeeds. An error is logged after `failure` and gives false.
    template <class T>
    static Engine::Task<bool> Logged(const char* failure, Engine::Task<T> step) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await step;
                co_return true;
            } else {
                co_return co_await step;
            }
        } catch (const std::exception& error) {
            Engine::Log::Error("{0}{1}", failure, error.what());
            co_return false;
        }
    }

    Data::ICurrencyService& _currencyService;
    Data::GameDataLoader& _gameData;
    Platform::IPlayerAccount& _account;

private:
    Engine::Task<> StartContentService();

    bool _isOnline;
    Episodes::ContentServiceResolver& _contentServiceResolver;
};

} // namespace Accounts
