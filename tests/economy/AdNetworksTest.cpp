/*
 * Plays the ad system through its proxy, IAdManager, with test ads in place of real ones. The
 * proxy picks a network by the player's country, switches to the other when a load fails, and
 * reports through two events, which the fixture turns into words in one list. The tests advance
 * the time, compare that list, and look in the log for the network that was started.
 */
#include "data/online/AccountCache.h"
#include "data/online/ConnectivityManager.h"
#include "data/settings/LocalConfigService.h"
#include "economy/EconomyInstaller.h"
#include "economy/ads/standin/TestAd.h"
#include "engine/scene/MainThreadDispatcher.h"
#include "platform/account/IPlayerAccount.h"
#include "platform/ads/IAdManager.h"
#include "platform/ads/IAdNetwork.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/ServicesTest.h"
#include "tests/support/UiTest.h"

namespace Tests {
namespace {

using Economy::TestAd;
using testing::ElementsAre;
using testing::IsEmpty;

class AdNetworks : public WithServices<WithPlayer<UiTest>> {
protected:
    AdNetworks() {
        InstallPlatform();
        // Analytics events are taken only from a signed-in player, as the game always is online.
        Context().BindSingle<Data::LocalConfigService>(Engine::Config::Defaults());
        Context().BindSingle<Platform::IAccountCache, Data::AccountCache>();
        Await(Context().Resolve<Platform::IPlayerAccount>().SignInAnonymously());
        Context().BindSingle<Engine::Config>(Engine::Config::Defaults());
        Context().BindSingle<Data::ConnectivityManager>();
        Context().BindNewObject<Engine::MainThreadDispatcher>();
        Economy::BindAdsSystem(Context());
        Ads().RewardedVideoIsLoaded.Subscribe(owner, [this](bool loaded) { heard.append(loaded ? "loaded" : "none"); });
        Ads().ActionRewardedVideo.Subscribe(owner, [this](bool shown, bool rewarded) {
            // The reward is looked at first, so "closed" means shown without a reward, and
            // "failed" means neither.
            heard.append(rewarded ? "rewarded" : shown ? "closed" : "failed");
        });
    }

    Platform::IAdManager& Ads() { return Context().Resolve<Platform::IAdManager>(); }
    // Goes by the log, so it stays true once a network has been started in this test.
    bool Started(const QString& network) const { return log.Contains(network + "AdManager] Initialize"); }

    /// What is reported in that time.
    QStringList Hear(double seconds = 1.2) {
        // Taking the list empties it, so the next call hears only what came after this one.
        driver.Advance(seconds);
        return std::exchange(heard, {});
    }

    QStringList heard;
};

class AdsByCountry : public AdNetworks, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, AdsByCountry, testing::Values("kz", "DE"));

TEST_P(AdsByCountry, AnAdFinishesIsClosedOrFailsAndTheNextOneLoads) {
    Data::SettingsManager::SettingsData().geoLocation = GetParam();
    Ads().ShowAds();
    // Nothing has been loaded yet, so the first request fails at once, without any time passing.
    // It still chooses and starts a network.
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_EQ(Started("Yandex"), GetParam() == QString("kz"));
    EXPECT_NE(Started("Yandex"), Started("Appodeal"));
    Ads().ReLoad();
    // The "failed" is the one from above: that check read the list without emptying it.
    EXPECT_THAT(Hear(), ElementsAre("failed", "loaded"));

    Ads().ShowAds();
    // The time covers the whole ad and the load of the next one, which begins without a ReLoad().
    EXPECT_THAT(Hear(TestAd::Seconds() + 1.5), ElementsAre("rewarded", "closed", "loaded"));
    Ads().ShowAds();
    pilot.Tap("@closeAd");
    // Directly after the closing the next ad is still loading.
    EXPECT_FALSE(Ads().CheckAds());
    EXPECT_THAT(Hear(), ElementsAre("closed", "loaded"));
    Ads().ShowAds();
    TestAd::Playing()->End(TestAd::Outcome::Failed);
    EXPECT_THAT(Hear(), ElementsAre("failed"));
    EXPECT_TRUE(Ads().CheckAds());
}

TEST_F(AdNetworks, TheNamedManagersAreTheOnesBehindTheProxy) {
    Data::SettingsManager::SettingsData().geoLocation = "RU";
    Ads().CheckAds();
    EXPECT_THAT(Hear(), ElementsAre("loaded"));
    // "RU" leads to Yandex, so its manager holds the ad that the proxy loaded, and the other has
    // none.
    EXPECT_TRUE(Context().Resolve<Platform::IAdManager>("YandexAd").CheckAds());
    EXPECT_FALSE(Context().Resolve<Platform::IAdManager>("AppodealAd").CheckAds());
}

TEST_F(AdNetworks, NoNetworkIsStartedWhileOffline) {
    auto& connectivity = Context().Resolve<Data::ConnectivityManager>();
    connectivity.ForceOfflineMode = true;
    EXPECT_FALSE(Ads().CheckAds());
    Ads().ShowAds();
    // Offline, even the request to show an ad is dropped without a "failed".
    EXPECT_THAT(Hear(), IsEmpty());

    connectivity.ForceOfflineMode = false;
    Ads().CheckAds();
    EXPECT_THAT(Hear(), ElementsAre("loaded"));
}

TEST_F(AdNetworks, AFailedLoadSwitchesNetworksOnceAndOnlyTheSecondOnesIsPassedOn) {
    Data::SettingsManager::SettingsData().geoLocation = "DE";
    services.SetFault("probes", Fault::Down);
    Ads().CheckAds();
    // The first network's failure is kept back and starts the second; "none" is heard only when
    // that one fails as well.
    EXPECT_THAT(Hear(), IsEmpty());
    EXPECT_TRUE(Started("Yandex"));
    EXPECT_THAT(Hear(), ElementsAre("none"));

    services.SetFault("probes", Fault::Ok);
    Ads().ReLoad();
    EXPECT_THAT(Hear(), ElementsAre("loaded"));
    const Engine::Json events = services.Reports("analytics");
    // Two loads failed, but only one switch was made, so there is one event.
    ASSERT_EQ(events.size(), 1);
    EXPECT_THAT(events[0].dump(), testing::HasSubstr(R"("name":"switchAds","parameters":{"geo_location":"DE"})"));
}

TEST_F(AdNetworks, TheSwitchWaitsForTheReportOfARunningAd) {
    Ads().CheckAds();
    Hear();
    Ads().ShowAds();
    services.SetFault("probes", Fault::Down);
    // Makes the network's load fail while its ad is on the screen, without going through the
    // proxy.
    Context().Resolve<Platform::IAdNetwork>("AppodealAd").Load();
    EXPECT_THAT(Hear(), IsEmpty());
    EXPECT_FALSE(Started("Yandex"));

    TestAd::Playing()->End(TestAd::Outcome::Finished);
    // The short time shows that the switch follows the ad's report directly, rather than some
    // later load.
    EXPECT_THAT(Hear(0.1), ElementsAre("rewarded"));
    EXPECT_TRUE(Started("Yandex"));
}

} // namespace
} // namespace Tests
