/*
 * Signs in a device that has a connection and gets its player's record ready. SignIn settles the
 * user id from the anonymous sign-in, the linking offer and the account's state, then passes it to
 * PlayerSession. PreparePlayerSession can move progress made under the device id to the account,
 * and LoadOrCreatePlayerData installs the record. `_cloudAuth`, which SignIn sets, decides both
 * the offer and the migration, so SignIn has to run before them.
 */
#include "accounts/login/OnlinePlayerAuth.h"

#include "accounts/login/INewsInbox.h"
#include "accounts/login/PlayerSession.h"
#include "accounts/providers/IDeviceAuthService.h"
#include "data/database/DBProcessor.h"
#include "data/database/LocalDatabaseService.h"
#include "data/gamedata/GameDataLoader.h"
#include "data/records/DataKeys.h"
#include "data/sync/DataSyncService.h"
#include "data/time/IServerTimeProvider.h"
#include "engine/core/Config.h"
#include "engine/files/Preferences.h"
#include "platform/account/IPlayerAccount.h"
#include "platform/cloud/IRemoteConfig.h"
#include "platform/device/DeviceIDManager.h"

namespace Accounts {
namespace {

using Data::DBProcessor;
using Engine::Task;
namespace Preferences = Engine::Preferences;

/// Set once the player has been offered to link an account.
constexpr auto LinkingOfferedKey = "AUTH";

/// Gives the account what was played under the device id, unless it has progress of its own.
Task<bool> MigrateDeviceData() {
    // A failed read must not pass for an empty account, so it ends the migration before anything
    // is copied.
    const Data::RawRead own = co_await DBProcessor::GetRaw(Data::DataKeys::Player());
    if (!own.ok) {
        co_return false;
    }
    // The files go first: once the server has copied its node, a second try would find an account with progress.
    if (own.json.isEmpty()) {
        const Data::LocalDatabaseService files(DBProcessor::GetUserID());
        co_await files.CopyMissingFrom(Platform::DeviceIDManager::GetDeviceID());
    }
    // This runs for an account with progress too. Its result decides whether the caller may drop
    // DeviceDataKey.
    co_return co_await DBProcessor::MigrateData();
}

} // namespace

OnlinePlayerAuth::OnlinePlayerAuth(Data::ICurrencyService& currencyService, Data::GameDataLoader& gameData,
                                   Platform::IPlayerAccount& account,
                                   Episodes::ContentServiceResolver& contentServiceResolver,
                                   AuthScreen::Factory& authScreenFactory,
                                   Data::IServerTimeProvider& iServerTimeProvider,
                                   IDeviceAuthService& deviceAuthService, Platform::IRemoteConfig& remoteConfig,
                                   const Engine::Config& config, INewsInbox* notificationService)
    : BasePlayerAuth(true, currencyService, gameData, account, contentServiceResolver),
      _authScreenFactory(authScreenFactory),
      _iServerTimeProvider(iServerTimeProvider),
      _deviceAuthService(deviceAuthService),
      _remoteConfig(remoteConfig),
      _environmentId(config.Text("RemoteConfigEnvironmentId")),
      _notificationService(notificationService) {}

Task<> OnlinePlayerAuth::LoadRemoteConfigDataAsync() {
    _remoteConfig.SetEnvironmentId(_environmentId);
    co_await _gameData.UseOnlineSources();
}

Task<bool> OnlinePlayerAuth::SignIn() {
    const bool signedIn = (co_await _deviceAuthService.Login()).ok;
    // Or-ed rather than assigned: after a success in an earlier try, a failure now leaves true |
    // false, which is still true.
    _cloudAuth |= signedIn;
    co_await OfferLinking();
    // Read only now, because the offer may have ended in another account, or in none.
    const QString userID = _cloudAuth && _account.IsSignedIn() ? _account.PlayerId() : GetFallbackUserID();
    Engine::Log::Info("[OnlinePlayerAuth] Login: {0}", signedIn ? "Cloud" : "Local");

    // The returned time is dropped. The await makes the request finish before the database sign-in
    // starts.
    co_await _iServerTimeProvider.GetServerTimeAsync();
    co_return co_await PlayerSession::SignInToServer(userID, _currencyService);
}

// A player who has a key of either provider counts as having had the offer. Without a cloud
// sign-in nothing is shown and the key stays unset, so a later boot can still make the offer.
Task<> OnlinePlayerAuth::OfferLinking() {
    if (Preferences::HasKey("GooglePlayAuthKey") || Preferences::HasKey("AppleAuthKey")) {
        Preferences::SetInt(LinkingOfferedKey, 1);
    }
    if (_cloudAuth && !Preferences::HasKey(LinkingOfferedKey)) {
        co_await _authScreenFactory.Create(true).WaitForSelectionAsync();
        // Written after the selection, so a boot that is cut short while the screen is open makes
        // the offer again.
        Preferences::SetInt(LinkingOfferedKey, 1);
    }
}

Task<bool> OnlinePlayerAuth::RunAdditionalSteps() {
    // PreparePlayerSession reports failure by throwing, and Logged turns its task into the bool
    // that this step has to answer with.
    return Logged("RunAdditional Steps failed: ", PreparePlayerSession());
}

Task<> OnlinePlayerAuth::PreparePlayerSession() {
    DBProcessor::RegisterConnectionHandler();
    // When the database user id equals the device id, there is no separate account that could
    // receive the data.
    const bool hasAccount = _cloudAuth && DBProcessor::GetUserID() != Platform::DeviceIDManager::GetDeviceID();
    if (hasAccount && Preferences::HasKey(DeviceDataKey)) {
        if (!co_await MigrateDeviceData()) {
            // Thrown before DeviceDataKey is deleted, so the next run tries the migration again.
            throw Engine::Error("Data migration failed");
        }
        Preferences::DeleteKey(DeviceDataKey);
    }
    // The inbox is optional: a null pointer skips this step.
    if (_notificationService) {
        co_await _notificationService->Initialize();
    }
}

Task<bool> OnlinePlayerAuth::LoadOrCreatePlayerData() {
    DBProcessor::EnableLocalSave(true);
    const auto data = co_await LoadOrCreatePlayerDataInternal();
    if (!data) {
        co_return false;
    }
    // Awaited before UsePlayerData starts the server's pushes, so that the two do not overlap.
    co_await Data::DataSyncService::SyncDirtyKeys();
    PlayerSession::UsePlayerData(data, _currencyService);
    co_return true;
}

} // namespace Accounts
