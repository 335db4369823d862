/*
 * Runs the boot as one coroutine, from the connection test to the loading of the main menu.
 * SelectAndRunAuthMode picks the online or offline login, and RunAuthProcess takes that login
 * through the table of steps, stopping at the first that reports false. Exceptions from anywhere
 * in the run, other than a cancellation, are caught in InitializeAsync and shown as an unexpected
 * error. A retry enters InitializeAsync again, so no step may count on being run for the first
 * time.
 */
#include "accounts/login/AuthModeSelector.h"

#include "accounts/login/OfflinePlayerAuth.h"
#include "accounts/login/OnlinePlayerAuth.h"
#include "accounts/login/RetryOrExit.h"
#include "data/online/ConnectivityManager.h"
#include "data/online/GeoLocationChecker.h"
#include "data/records/SceneKeys.h"
#include "data/settings/SettingsManager.h"
#include "data/storage/LocalFileHelper.h"
#include "economy/daily/LocalLoginAttemptsService.h"
#include "episodes/loading/LoadingScreen.h"
#include "platform/ads/IAdManager.h"
#include "ui/modal/ModalManager.h"
#include "ui/modal/Prompts.h"

namespace Accounts {
namespace {

using Engine::Task;
using Ui::ModalManager;
namespace Log = Engine::Log;

// One row of the login: what to show, what to call, and which message to use if the call gives
// false.
struct LoginStep {
    /// Null keeps the tip of the step before.
    const char* tip;
    // A pointer to a virtual method, so the same row runs the online or the offline version,
    // depending on the object it is called on.
    Task<bool> (IPlayerAuth::*run)();
    const char* errorKey;
    double progress;
    /// Reads the player's saves, so that a read which the device refused is named as its fault.
    bool readsSaves = false;
};

// The order matters. The first step chooses where the balance and the catalogue come from, which
// the last one loads, and signing in selects the database that the player's record is then read
// from.
constexpr LoginStep LoginSteps[] = {
    {"PlayerAuth.VersionCheck", &IPlayerAuth::InitializeServicesAsync, "PlayerAuth.CatalogUpdates", 0.05},
    {"PlayerAuth.CatalogCheck", &IPlayerAuth::InitializeContentDeliveryAsync, "PlayerAuth.CatalogUpdates", 0.10},
    {"PlayerAuth.Initializing", &IPlayerAuth::AuthenticateAsync, "PlayerAuth.LoginFailure", 0.15},
    {"PlayerAuth.CheckingSaves", &IPlayerAuth::RunAdditionalSteps, "PlayerAuth.LoginFailure", 0.20},
    {nullptr, &IPlayerAuth::LoadOrCreatePlayerData, "PlayerAuth.LoginFailure", 0.25, true},
    {nullptr, &IPlayerAuth::LoadGameDataAsync, "PlayerAuth.PreventiveWork", 0.30},
};

} // namespace

AuthModeSelector::AuthModeSelector(Episodes::LoadingScreen& loader,
                                   Economy::LocalLoginAttemptsService& localLoginAttempts,
                                   Platform::IAdManager& adManagerProxy, Data::ConnectivityManager& connectivityManager,
                                   OfflinePlayerAuth& offlineAuth, OnlinePlayerAuth& onlineAuth)
    : SceneObject("AuthModeSelector"),
      _loader(loader),
      _localLoginAttempts(localLoginAttempts),
      _adManagerProxy(adManagerProxy),
      _connectivityManager(connectivityManager),
      _offlineAuth(offlineAuth),
      _onlineAuth(onlineAuth) {}

void AuthModeSelector::OnCreated() {
    Engine::MainLoop::Current().TargetFrameRate = 60;
    _loader.SetupUI(nullptr);
    Start(InitializeAsync());
}

Task<> AuthModeSelector::InitializeAsync() {
    try {
        co_await SelectAndRunAuthMode();
    } catch (const Engine::Cancelled&) {
        // The game is closing.
    } catch (const std::exception& error) {
        Log::Error("Auth process error: {0}", error.what());
        ShowErrorModal("PlayerAuth.UnexpectedError", error.what());
    }
}

// Without a connection the offline setting decides: when it is off, the player can only retry;
// when it is on, they may also choose to play offline.
Task<> AuthModeSelector::SelectAndRunAuthMode() {
    // Left set by an offline try that failed, the flag would pass the connection test unseen.
    _connectivityManager.ForceOfflineMode = false;
    SetLoadingTip("PlayerAuth.Сonnection"); // With a Cyrillic С, as in the tables.
    co_await _localLoginAttempts.AddTodayAsync();

    if (co_await _connectivityManager.TestConnectionAsync()) {
        co_await SetupOnlineMode();
        co_await RunAuthProcess(_onlineAuth);
    } else if (!Data::SettingsManager::SettingsData().offlineMode) {
        // This dialog is not awaited. The run ends here, and the button starts the next.
        ShowNoInternetModal();
    } else if (co_await ShowOfflineModal()) {
        // The new run is started rather than awaited, so repeated retries do not nest one run
        // inside another.
        Start(InitializeAsync());
    } else {
        // The flag is set before the steps, so that they already run in offline mode.
        EnableOfflineMode();
        co_await RunAuthProcess(_offlineAuth);
    }
}

Task<> AuthModeSelector::SetupOnlineMode() {
    co_await Data::GeoLocationChecker::CheckUserCountry();
    _adManagerProxy.CheckAds(); // The first call picks the ad network, by the country just stored.
    Log::Info("Online mode enabled");
}

void AuthModeSelector::EnableOfflineMode() {
    _connectivityManager.ForceOfflineMode = true;
    Log::Info("Offline mode enabled");
}

Task<bool> AuthModeSelector::ShowOfflineModal() {
    return Ui::Ask("Offline.PopUp", "Retry", "Offline");
}

void AuthModeSelector::ShowNoInternetModal() {
    ModalManager::Show("Internet", {{"Retry", Retry()}});
}

void AuthModeSelector::ShowErrorModal(const QString& messageKey, const QString& errorDetails) {
    ModalManager::Show(messageKey, RetryOrExit(Retry()), errorDetails);
}

// A step that throws instead of returning false skips the messages below and ends up in
// InitializeAsync. LoadOrCreatePlayerData can do so, as it lets its errors out.
Task<> AuthModeSelector::RunAuthProcess(IPlayerAuth& auth) {
    for (const LoginStep& step : LoginSteps) {
        if (step.tip) {
            SetLoadingTip(step.tip);
        }
        // The count is compared with its value before the step, so that earlier refusals are not
        // blamed on this one. If it was 2 and is 3 after a failed read of the saves, the storage
        // message appears; if it is still 2, the step's own message does.
        const int refusedBefore = Data::LocalFileHelper::DeviceReadFailures();
        if (!co_await (auth.*step.run)()) {
            const bool onDevice = step.readsSaves && Data::LocalFileHelper::DeviceReadFailures() > refusedBefore;
            ShowErrorModal(onDevice ? "Storage.UnreadableAtStart" : step.errorKey);
            co_return;
        }
        // The bar moves once a step has succeeded, so it shows 0.05 after the first and 0.30 after
        // the last.
        _loader.UpdateUIProgress(step.progress);
    }
    Log::Info("Auth process completed successfully");
    // Reached only when every step has returned true.
    _loader.Loader(Data::SceneKeys::MainMenu, {Data::SceneKeys::LoadingScreen});
}

void AuthModeSelector::SetLoadingTip(const QString& localizationKey) {
    _loader.UpdateUITips(localizationKey);
}

// Serves the dialogs that end a run. The whole boot is repeated, including the connection test, so
// a player who failed offline can come back online.
std::function<void()> AuthModeSelector::Retry() {
    return Bound([this] { Start(InitializeAsync()); });
}

} // namespace Accounts
