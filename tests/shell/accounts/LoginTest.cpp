/*
 * Drives the login at the start of the game through its ways in: with an account, under the device
 * id and offline. A typical test plays for a while, closes the game, changes the faults of the
 * services and starts again on the same data folder, then checks which user id, coins and saved
 * place are in use. The fixture's StartOffline and StartOnline do the closing and changing in a
 * fixed order, and PlayUnderTheDeviceId builds the records that the migration tests begin with.
 */
#include "accounts/login/AuthModeSelector.h"
#include "data/online/ConnectivityManager.h"
#include "data/settings/SettingsManager.h"
#include "data/storage/LocalFileHelper.h"
#include "data/sync/SyncRegistry.h"
#include "engine/files/Preferences.h"
#include "episodes/loading/LoadingScreen.h"
#include "platform/ads/IAdManager.h"
#include "platform/device/DeviceIDManager.h"
#include "shell/composition/BootSceneInstaller.h"
#include "tests/shell/accounts/GameTest.h"

namespace {

using namespace testing;
using Data::DBProcessor;
using Services::Fault;
namespace Preferences = Engine::Preferences;

class Login : public Tests::GameTest {
protected:
    // StartOffline saves this before it closes the game, so that the next run on the same folder
    // can offer offline play.
    static void AllowOfflinePlay() {
        Data::SettingsManager::SettingsData().offlineMode = true;
        Data::SettingsManager::SaveSettings();
    }

    void StartOffline() {
        AllowOfflinePlay();
        // Closed before the fault is set, so that the fault meets the new run and not the end of
        // the old one.
        Quit();
        services.SetFault("all", Fault::Down);
        Start();
        Answer("Offline.PopUp", "Offline");
        ReachMenu();
    }

    void StartOnline(const QString& device = "phone") {
        // Closed while the faults still hold, so the old run cannot send anything on its way out.
        // What the server has afterwards is the new run's work. The call inside Start then finds
        // no game and does nothing.
        Quit();
        services.SetFault("all", Fault::Ok);
        Start(device);
    }

    /// A first run that ends up under the device id, and then some offline play there.
    void PlayUnderTheDeviceId() {
        // Only the account service is down, so the game has no account id to use and falls back on
        // the device id.
        services.SetFault("account", Fault::Down);
        Start();
        ReachMenu();
        ASSERT_EQ(DBProcessor::GetUserID(), Platform::DeviceIDManager::GetDeviceID());
        Await(DBProcessor::SetData("StoryData/AB", Data::StoryData().Serialize()));

        StartOffline();
        // 150 less 50 leaves the 100 coins by which the tests tell these records from those of a
        // fresh account, which has 150.
        Await(Currency().TrySpendCoins(50));
        // ReadAsFarAs only writes the data, so the episode's key is entered in the registry by
        // hand.
        Await(Data::SyncRegistry::Register({episodeKey}));
        ReadAsFarAs("Attic");
    }
};

// Fails in the check of the ads, which the login runs into before its first step. The other two
// methods are only there because the interface asks for them.
struct BrokenAds : Platform::IAdManager {
    bool CheckAds() override { throw Engine::Error("The ads are broken."); }
    void ReLoad() override {}
    void ShowAds() override {}
};

TEST_F(Login, AnErrorBeforeTheFirstStepShowsADialogWithAWayOut) {
    Start();
    Until("@skip");
    // Builds a boot scene by hand, with the broken ads in it, in place of the one that the game
    // has loaded.
    Engine::SceneManager::Current().Load("Broken", [](Engine::Scene& scene) {
        scene.Context().BindSingle<Platform::IAdManager, BrokenAds>();
        Shell::BootSceneInstaller::InstallBindings(scene.Context());
        scene.Add<Accounts::AuthModeSelector>(scene.Add<Episodes::LoadingScreen>());
    });
    bool quits = false;
    Engine::MainLoop::Current().OnQuitRequested.Subscribe(owner, [&] { quits = true; });
    // Retry runs into the same error again, which is why the log holds it twice. The first dialog
    // is awaited by its title and the second by its message.
    Answer("PlayerAuth.UnexpectedError", "Retry");
    Answer("The ads are broken.", "Exit");
    EXPECT_THAT(log.Errors(),
                ElementsAre("Auth process error: The ads are broken.", "Auth process error: The ads are broken."));
    EXPECT_TRUE(quits);
}

TEST_F(Login, OfflinePlayReachesTheServerAtTheNextLoginAlsoWhenThePlayersRecordIsUnchanged) {
    const QString user = StartAsNewcomer();
    ReadAsFarAs("Pier");
    const Engine::Json playerData = Node(user, "PlayerData");

    StartOffline();
    EXPECT_EQ(DBProcessor::GetUserID(), user);
    EXPECT_EQ(SavedPlace(), "Pier");
    Await(Data::SyncRegistry::Register({episodeKey}));
    ReadAsFarAs("Attic");
    // Writes back exactly what the server already has. Comparing this record alone would show no
    // difference, yet the episode has to be sent.
    Await(DBProcessor::SetData("PlayerData", Engine::ToText(playerData)));

    StartOnline();
    ReachMenu();
    EXPECT_EQ(Node(user, episodeKey + "/viewID"), "Attic");
}

TEST_F(Login, WhatWasPlayedUnderTheDeviceIdMovesToTheAccount) {
    PlayUnderTheDeviceId();

    StartOnline();
    Tap("@skip");
    ReachMenu();
    // Read once the menu is reached, when the account has been made and its id stands in for the
    // device's.
    const QString user = Account().PlayerId();
    EXPECT_EQ(DBProcessor::GetUserID(), user);
    EXPECT_EQ(Currency().Coins(), 100);
    EXPECT_EQ(Node(user, episodeKey + "/viewID"), "Attic");
    EXPECT_TRUE(Node(user, "StoryData/AB").is_object());
    // The stored device id goes once its records have moved. While it is there, a migration is
    // still due.
    EXPECT_FALSE(Preferences::HasKey("DeviceID"));
}

TEST_F(Login, TheDevicesRecordsStayInUseUntilTheyHaveMoved) {
    PlayUnderTheDeviceId();
    StartOnline();
    Until("@skip"); // The account is made, and the game is closed before anything has moved.
    Quit();

    // Without the account service the game must find the device's records again, so the
    // interrupted run may not have dropped them.
    services.SetFault("account", Fault::Down);
    Start();
    ReachMenu();
    EXPECT_EQ(Currency().Coins(), 100);

    StartOnline();
    Until("@skip");
    // Interrupts a second time, now by signing out while the offer to link is showing. The next
    // online start gets to the menu without that offer and has to find everything under the
    // account.
    Account().SignOut();
    Tap("@skip");
    ReachMenu();

    StartOnline();
    ReachMenu();
    EXPECT_EQ(Node(Account().PlayerId(), "PlayerData/coins"), 100);
    EXPECT_EQ(SavedPlace(), "Attic");
}

TEST_F(Login, TheDevicesNewerRecordsDoNotReplaceThoseOfAnAccountWithProgress) {
    Start("tablet");
    // The account gets its progress first: 150 coins and "Pier". The phone's records, 100 coins
    // and "Attic", are newer, and still the account's have to win.
    Tap("@GooglePlay");
    Answer("Auth.LoginSuccess");
    ReachMenu();
    ReadAsFarAs("Pier");
    Quit();
    PlayUnderTheDeviceId();

    StartOnline();
    Tap("@GooglePlay");
    Answer("Auth.LoginSuccess");
    ReachMenu();
    EXPECT_EQ(Currency().Coins(), 150);
    EXPECT_EQ(SavedPlace(), "Pier");
}

TEST_F(Login, AMigrationThatFailsIsTriedAgain) {
    PlayUnderTheDeviceId();
    StartOnline();
    // The fault begins at the moment of reconnecting, so the steps before it succeed and the
    // migration is what fails.
    DBProcessor::OnReconnect().Subscribe(owner, [this] { services.SetFault("realtimeDatabase", Fault::Error); });
    Tap("@skip");
    Until("PlayerAuth.LoginFailure");
    EXPECT_THAT(log.Errors(), Contains("RunAdditional Steps failed: Data migration failed"));
    EXPECT_TRUE(Preferences::HasKey("DeviceID"));

    // Ends the subscription. Otherwise the next reconnect would set the fault again and the retry
    // would fail too.
    owner.EndAll();
    services.SetFault("all", Fault::Ok);
    Tap("Retry");
    ReachMenu();
    EXPECT_EQ(Currency().Coins(), 100);
}

TEST_F(Login, GoingOfflineAfterAFailedOnlineAttemptEndsTheWaitForAConnection) {
    StartAsNewcomer();
    AllowOfflinePlay();
    Start();
    DBProcessor::OnReconnect().Subscribe(owner, [this] { services.SetFault("all", Fault::Hang); });
    Until("PlayerAuth.LoginFailure");
    // Only the subscription ends here. The services go on hanging, so the retry leads to the offer
    // of offline play.
    owner.EndAll();
    ASSERT_TRUE(pilot.Sees("@plug"));

    Tap("Retry");
    Answer("Offline.PopUp", "Offline");
    ReachMenu();
    EXPECT_FALSE(pilot.Sees("@plug"));
    EXPECT_EQ(Currency().Coins(), 150);
}

TEST_F(Login, AnOfflineStartWhoseSavesTheDeviceWillNotGiveBackNamesTheDevice) {
    const QString user = StartAsNewcomer();
    const QString record = Data::LocalFileHelper::GetFullPath("users/" + user + "/PlayerData.json");
    AllowOfflinePlay();
    Quit();
    ASSERT_TRUE(QFile::remove(record));
    ASSERT_TRUE(QDir().mkpath(record)); // Read, it fails as a broken disk does.
    services.SetFault("all", Fault::Down);
    Start();
    Answer("Offline.PopUp", "Offline");
    Until("Storage.UnreadableAtStart");
    // Until translates a key before it asks the pilot, but Sees takes the text as shown, so a
    // direct call has to translate.
    EXPECT_FALSE(pilot.Sees(Engine::Localization::Translate("PlayerAuth.LoginFailure")));
    // The game must not delete or replace what it could not read.
    EXPECT_TRUE(QFileInfo(record).isDir());
}

TEST_F(Login, EveryRunChoosesItsModeAfresh) {
    services.SetFault("all", Fault::Down);
    Start();
    AllowOfflinePlay();
    Answer("Offline.PopUp", "Retry");
    Answer("Offline.PopUp", "Offline");
    Until("PlayerAuth.LoginFailure"); // No online run has left a record here.
    // One for each pass: the start, the retry and the offline choice.
    EXPECT_THAT(log.Lines().filter("LoadSaveData"), SizeIs(3));

    Tap("Retry");
    Until("Offline.PopUp");
    services.SetFault("all", Fault::Ok);
    Tap("Retry");
    Tap("@skip");
    ReachMenu();
    // The offline choice made earlier in this same run must not outlive the retry that went
    // online.
    EXPECT_FALSE(Platform::Locate<Data::ConnectivityManager>().ForceOfflineMode);
}

TEST_F(Login, APlayerWhoIsLeftSignedOutAndSkipsPlaysUnderTheCachedId) {
    Start();
    Until("@skip");
    // Noted before the sign-out, as this is the id that the records are expected under.
    const QString user = Account().PlayerId();
    Account().SignOut();
    Tap("@skip");
    ReachMenu();
    EXPECT_EQ(Node(user, "PlayerData/coins"), 150);
}

TEST_F(Login, AStoresSignInKeyTakesThePlaceOfTheOfferToLink) {
    Start();
    // The value does not matter, only that the key is there before the offer would show. ReachMenu
    // taps no "@skip", so it would time out if the offer came up.
    Preferences::SetString("AppleAuthKey", "anything");
    ReachMenu();
    EXPECT_TRUE(Preferences::HasKey("AUTH"));
}

TEST_F(Login, ASignInThatComesTooLateOffersNoLinking) {
    services.SetFault("account", Fault::Hang);
    Start();
    ReachMenu();
    services.SetFault("account", Fault::Ok);
    // The hanging sign-in completes only after the menu is open. The panel then shows its plug in
    // place of the provider buttons.
    ASSERT_TRUE(driver.StepUntil([] { return Account().IsSignedIn(); }));

    ShowAccountPanel();
    Tap("@authPlug");
    Until("Auth.Plug");
    EXPECT_FALSE(pilot.Sees("@Google"));
}

} // namespace
