#pragma once

#include "accounts/linking/AuthScreen.h"
#include "accounts/login/BasePlayerAuth.h"

namespace Data {
class IServerTimeProvider;
}

namespace Engine {
class Config;
}

namespace Platform {
class IRemoteConfig;
}

namespace Accounts {

class IDeviceAuthService;
class INewsInbox;

/// The login of a device that has a connection. Whichever service is away, it falls back on the next best one.
class OnlinePlayerAuth final : public BasePlayerAuth {
public:
    OnlinePlayerAuth(Data::ICurrencyService& currencyService, Data::GameDataLoader& gameData,
                     Platform::IPlayerAccount& account, Episodes::ContentServiceResolver& contentServiceResolver,
                     AuthScreen::Factory& authScreenFactory, Data::IServerTimeProvider& iServerTimeProvider,
                     IDeviceAuthService& deviceAuthService, Platform::IRemoteConfig& remoteConfig,
                     const Engine::Config& config, INewsInbox* notificationService);

    Engine::Task<bool> RunAdditionalSteps() override;
    Engine::Task<bool> LoadOrCreatePlayerData() override;
    Engine::Task<> PreparePlayerSession();

private:
    Engine::Task<> LoadRemoteConfigDataAsync() override;
    Engine::Task<bool> SignIn() override;
    Engine::Task<> OfferLinking();

    AuthScreen::Factory& _authScreenFactory;
    Data::IServerTimeProvider& _iServerTimeProvider;
    IDeviceAuthService& _deviceAuthService;
    Platform::IRemoteConfig& _remoteConfig;
    QString _environmentId;
    INewsInbox* _notificationService;
    /// An anonymous sign-in has succeeded in this boot, if only in an earlier try.
    bool _cloudAuth = false;
};

} // namespace Accounts
