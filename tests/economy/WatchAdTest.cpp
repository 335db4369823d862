/*
 * Tests the button that pays coins for a watched ad, in its plain and its bonus form. A test sets
 * the number of ads left and the time of the last refill, opens the view and compares its texts.
 * It then taps the button and ends the ad by hand, and checks the reward, the sound and the
 * overlay. The last test stands apart and searches the shipped story files for a command.
 */
#include "economy/ads/WatchAdButtonView.h"
#include "tests/economy/EconomyTest.h"

#include <QDirIterator>

namespace Tests {
namespace {

using namespace Economy;
using testing::ElementsAre;

class WatchAd : public EconomyTest {
protected:
    // One ad comes back every two hours, up to three, and each pays four coins.
    WatchAd() { Get<Data::GameBalance>().SetData({.AD_NEXT_WATCH = 2, .MAX_ADS = 3, .AD_REWARD_COUNT = 4}); }

    // Must be called before the view opens, because the refill is reckoned from these two fields
    // at that point.
    static void SetAllowance(int ads, const QString& stamp) {
        Record().availableAds = ads;
        Record().lastAdRefillTime = stamp;
    }
};

TEST_F(WatchAd, TheAllowanceRefillsAndTheButtonShowsIt) {
    // The time is 15:30. Without a stamp the allowance is filled and stamped now. From 10:00 two
    // full intervals have passed: one ad becomes three, which is the cap, so the stamp is the
    // present. None becomes two, the stamp moves to 14:00, and the next ad is due at 16:00, in 30
    // minutes. Half an hour since 15:00 gives nothing.
    const struct {
        int ads;
        const char* stamp;
        int newAds;
        const char* newStamp;
        QStringList texts;
    } cases[] = {
        {0, "", 3, "2026-03-14T15:30:00Z", {"Free coins", "3"}},
        {1, "2026-03-14T10:00:00Z", 3, "2026-03-14T15:30:00Z", {"Free coins", "3"}},
        {0, "2026-03-14T10:00:00Z", 2, "2026-03-14T14:00:00Z", {"00:30:00", "2"}},
        {0, "2026-03-14T15:00:00Z", 0, "2026-03-14T15:00:00Z", {"Coming up…"}},
    };
    for (const auto& row : cases) {
        SetClock("2026-03-14T15:30:00");
        SetAllowance(row.ads, row.stamp);
        Open<WatchAdButtonView>();
        EXPECT_EQ(pilot.Texts(), row.texts);
        EXPECT_EQ(Saved().availableAds, row.newAds);
        EXPECT_EQ(Record().lastAdRefillTime, row.newStamp);
    }
}

TEST_F(WatchAd, WithNoAdLeftTheCountdownTakesOverFromTheLabelAfterASecond) {
    SetClock("2026-03-14T15:30:00");
    SetAllowance(0, "2026-03-14T15:00:00Z");
    Open<WatchAdButtonView>();
    EXPECT_THAT(pilot.Texts(), ElementsAre("Coming up…"));
    driver.Advance(1);
    // The next ad is due at 17:00, an hour and a half away, and one second has been counted down.
    EXPECT_THAT(pilot.Texts(), ElementsAre("01:29:59"));
}

TEST_F(WatchAd, OnlyAWatchedAdPaysAndCounts) {
    SetAllowance(1, "2026-03-14T11:00:00Z");
    Open<WatchAdButtonView>();
    pilot.Tap("@watchAd");
    Ads().Skip();
    EXPECT_TRUE(Says("Ads.SkipReward"));
    pilot.Tap("@watchAd");
    Ads().Fail();
    EXPECT_TRUE(Says("Ads.Failure"));
    // Neither a skipped nor a failed ad may touch the allowance or the coins.
    EXPECT_EQ(std::pair(Record().availableAds, Record().coins), std::pair(1, 149));

    pilot.Tap("@watchAd");
    EXPECT_EQ(Volume(), 0);
    Ads().Finish();
    EXPECT_TRUE(Says("Your reward: 4"));
    EXPECT_EQ(Volume(), 1);
    EXPECT_EQ(std::pair(Saved().availableAds, Saved().coins), std::pair(0, 153));

    pilot.Tap("@watchAd");
    EXPECT_TRUE(Says("Ads.Timer"));
    // Watching an ad must not restart the interval: counted from 11:00, the next one is due at
    // 13:00, an hour after noon. The 1.1 seconds let the next tick see the jump of the clock.
    clock.Advance(3600);
    driver.Advance(1.1);
    EXPECT_EQ(Saved().availableAds, 1);
}

TEST_F(WatchAd, AsksForAnAdUntilOneIsLoaded) {
    Ads().loaded = false;
    Open<WatchAdButtonView>();
    EXPECT_THAT(pilot.Texts(), ElementsAre("Coming up…"));
    // Opening the view without a loaded ad asks for one, and each report that loading failed asks
    // again.
    EXPECT_EQ(Ads().reloads, 1);
    Ads().RewardedVideoIsLoaded.Raise(false);
    EXPECT_EQ(Ads().reloads, 2);
    pilot.Tap("@watchAd");
    EXPECT_TRUE(Says("Ads.Failure"));

    Ads().loaded = true;
    Ads().RewardedVideoIsLoaded.Raise(true);
    EXPECT_TRUE(Shows("Free coins"));
    // An ad is loaded at this point, so it is the missing connection alone that stops the tap.
    Get<Data::ConnectivityManager>().ForceOfflineMode = true;
    pilot.Tap("@watchAd");
    EXPECT_TRUE(Says("Offline.Plug"));
    EXPECT_EQ(Ads().shows, 0);
}

TEST_F(WatchAd, AButtonThatGoesDuringItsAdLeavesNeitherSilenceNorOverlay) {
    auto& button = Open<WatchAdButtonView>();
    pilot.Tap("@watchAd");
    EXPECT_TRUE(Shows("@plug"));
    // The ad never reports an end here, so closing the button must itself bring back the sound and
    // remove the overlay.
    button.Close();
    driver.Step(2);
    EXPECT_EQ(Volume(), 1);
    EXPECT_FALSE(pilot.Sees("@plug"));
}

TEST_F(WatchAd, TheBonusFormKeepsItsLabelBesideTheCountdown) {
    SetAllowance(1, "2026-03-14T11:00:00Z");
    Open<WatchAdBonusView>();
    EXPECT_TRUE(pilot.Sees("Free coins"));
    // One ad is left, and two hours from 11:00 end at 13:00, one hour after the fixture's noon.
    EXPECT_TRUE(pilot.Sees("01:00:00"));
}

TEST_F(WatchAd, TheLabelFollowsAChangeOfLanguage) {
    Ads().loaded = false;
    Open<WatchAdButtonView>();
    Engine::Localization::SetLanguage("Russian");
    // The view is not opened again; the label on screen has to change by itself.
    EXPECT_THAT(pilot.Texts(), ElementsAre("Уже скоро…"));

    // The bonus form keeps its label beside the countdown, which the other shows in its place.
    Ads().loaded = true;
    SetAllowance(1, "2026-03-14T11:00:00Z");
    Open<WatchAdBonusView>();
    Engine::Localization::SetLanguage("English");
    EXPECT_TRUE(pilot.Sees("Free coins") && pilot.Sees("01:00:00"));
    Open<WatchAdButtonView>();
    Engine::Localization::SetLanguage("Russian");
    EXPECT_FALSE(pilot.Sees("Монеты даром")) << "the countdown keeps the label's place";
    EXPECT_TRUE(pilot.Sees("1"));
    // The language is set through a static call and not through the fixture's container, so the
    // test puts it back.
    Engine::Localization::SetLanguage("English");
}

// The command only keeps its name for story files; an episode that used it would stop there.
TEST(WatchAdCommand, IsInNoShippedStory) {
    QDirIterator files("content/stories", {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_FALSE(file.readAll().contains("\"WatchAdCommand\"")) << file.fileName().toStdString();
        ++read;
    }
    // Without this count, a missing or empty folder would pass, since the loop would check
    // nothing.
    EXPECT_GT(read, 0);
}

} // namespace
} // namespace Tests
