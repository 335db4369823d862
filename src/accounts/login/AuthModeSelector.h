#pragma once

#include "engine/scene/SceneObject.h"

namespace Data {
class ConnectivityManager;
}

namespace Economy {
class LocalLoginAttemptsService;
}

namespace Episodes {
class LoadingScreen;
}

namespace Platform {
class IAdManager;
}

namespace Accounts {

class IPlayerAuth;
class OfflinePlayerAuth;
class OnlinePlayerAuth;

/// Drives the boot: chooses between playing online and offline, runs the login's steps and hands over to the main menu.
/// A run that cannot go on ends in a dialog whose "Retry" starts the next one from the beginning.
class AuthModeSelector : public Engine::SceneObject {
public:
    AuthModeSelector(Episodes::LoadingScreen& loader, Economy::LocalLoginAttemptsService& localLoginAttempts,
                     Platform::IAdManager& adManagerProxy, Data::ConnectivityManager& connectivityManager,
                     OfflinePlayerAuth& offlineAuth, OnlinePlayerAuth& onlineAuth);

    void ShowErrorModal(const QString& messageKey, const QString& errorDetails = {});

private:
    void OnCreated() override;

    Engine::Task<> InitializeAsync();
    Engine::Task<> SelectAndRunAuthMode();
    Engine::Task<> SetupOnlineMode();
    void EnableOfflineMode();
    /// True for "Retry", false for "Offline".
    Engine::Task<bool> ShowOfflineModal();
    void ShowNoInternetModal();
    Engine::Task<> RunAuthProcess(IPlayerAuth& auth);
    void SetLoadingTip(const QString& localizationKey);
    std::function<void()> Retry();

    Episodes::LoadingScreen& _loader;
    Economy::LocalLoginAttemptsService& _localLoginAttempts;
    Platform::IAdManager& _adManagerProxy;
    Data::ConnectivityManager& _connectivityManager;
    IPlayerAuth& _offlineAuth;
    IPlayerAuth& _onlineAuth;
};

} // namespace Accounts
