/*
 * Checks the draw of the fortune wheel on its own and then the whole window, from a tap on a free
 * or paid spin to the stored prize. The window tests rig the sector weights so that the outcome is
 * known, let the spin run out and dismiss the prize message. The free spin hangs on the day kept
 * in lastSplinAd, so many tests set that field, the server's time or the time zone before the
 * wheel opens. Coins and energy are compared with the balance before the spin.
 */
#include "economy/wheel/FortuneWheel.h"

#include "tests/economy/EconomyTest.h"

namespace Tests {
namespace {

using namespace Economy;

TEST(WheelDraw, FollowsTheWeightsAndStopsClearOfTheEdges) {
    // The weights add up to 2, so 4000 spins should give about 2000, 1000, 1000 and 0 wins. The
    // fixed seed makes the draw repeatable.
    const Wheel wheel{.sectors = {{{}, 1}, {{}, 0.5}, {{}, 0.5}, {{}, 0}}};
    Engine::Random chance(1);
    std::array<int, 4> wins{};
    for (int spin = 0; spin < 4000; ++spin) {
        const auto [sector, angle] = wheel.SetWin(chance);
        ++wins[sector];
        // Each of the four sectors spans 90 degrees. Staying within 25 of the middle keeps the
        // stop at least 20 degrees from an edge; sector 1, for example, stops between 110 and 160.
        ASSERT_NEAR(angle, sector * 90 + 45, 25);
    }
    EXPECT_NEAR(wins[0], 2000, 120);
    EXPECT_NEAR(wins[1], 1000, 120);
    EXPECT_EQ(wins[3], 0);
}

class Spin : public EconomyTest {
protected:
    static constexpr double SpinSeconds = 8;

    /// A wheel that can only stop on one sector.
    FortuneWheel& OpenRigged(std::size_t winner) {
        // The weights are changed in the menu's container before the window is made from that same
        // container.
        Engine::Container& menu = OpenMenu();
        auto& sectors = menu.Resolve<Wheel>().sectors;
        for (std::size_t index = 0; index < sectors.size(); ++index) {
            // The comparison gives a weight of 1 to the winner and 0 to the others. An index past
            // the last sector leaves every weight at 0.
            sectors[index].wight = index == winner;
        }
        FortuneWheel& wheel = menu.Resolve<FortuneWheel::Factory>().Create();
        driver.Advance(0.4);
        return wheel;
    }

    bool Wins(const QString& prize) {
        driver.Advance(SpinSeconds);
        return Says("You have won " + prize);
    }

    bool HasFreeSpin() { return pilot.Controls().contains("freeSpin"); }
};

TEST_F(Spin, ThePictureStopsOnThePrizeThatIsPaid) {
    const std::vector<Sector> sectors = Wheel::Shipped().sectors;
    for (std::size_t index = 0; index < sectors.size(); ++index) {
        // The balance carries over from one sector to the next, so each round is measured against
        // a copy taken before its spin.
        const Data::PlayerData before = Record();
        const FortuneWheel& wheel = OpenRigged(index);
        pilot.Tap("@paidSpin");
        EXPECT_THAT(pilot.Controls(), testing::IsEmpty());
        ASSERT_TRUE(Wins(QString::number(sectors[index].Amount())));
        EXPECT_EQ(Saved().coins, before.coins - 10 + sectors[index].coin);
        EXPECT_EQ(Saved().energy, before.energy + sectors[index].energy);

        const QQuickItem& face = wheel.Child("wheelFace");
        const QQuickItem& picture = wheel.Child(Engine::Format("sector{0}", index));
        // The angle of a QLineF runs anticlockwise from the right, so 90 degrees points straight
        // up from the centre of the face.
        const QLineF toPrize(face.boundingRect().center(), picture.mapToItem(&face, picture.boundingRect().center()));
        EXPECT_NEAR(toPrize.angle(), 90, 5) << "the pointer is at the top";
    }
}

TEST_F(Spin, RefusesBeforeItCharges) {
    OpenRigged(8);
    pilot.Tap("@paidSpin");
    EXPECT_TRUE(Says("FortuneWheel.Closed"));
    EXPECT_EQ(Record().coins, 149);

    // One coin short of the price of 10.
    Record().coins = 9;
    OpenRigged(1);
    pilot.Tap("@paidSpin");
    EXPECT_TRUE(Says("Coins.NotEnough"));
    EXPECT_EQ(Record().coins, 9);
}

TEST_F(Spin, OnlyAWatchedAdUsesTheFreeSpin) {
    OpenRigged(1);
    pilot.Tap("@freeSpin");
    Ads().Skip();
    EXPECT_FALSE(Shows("@modal"));
    pilot.Tap("@freeSpin");
    Ads().Fail();
    EXPECT_TRUE(Says("Ads.Failure"));
    Ads().loaded = false;
    pilot.Tap("@freeSpin");
    EXPECT_TRUE(Says("Ads.Failure"));
    // The skipped and the failed ad were shown. The third tap found none loaded and must not try
    // to show one.
    EXPECT_EQ(Ads().shows, 2);
    EXPECT_EQ(Record().coins, 149);
    EXPECT_TRUE(HasFreeSpin());
}

TEST_F(Spin, HidingTheWindowDuringTheFreeSpinGivesNoSecondOne) {
    OpenRigged(1);
    pilot.Tap("@freeSpin");
    Ads().Finish();
    HideFor(5);
    ASSERT_TRUE(Wins("5 coins"));
    EXPECT_FALSE(HasFreeSpin());
    EXPECT_EQ(Saved().lastSplinAd, "2026-03-14");
    // A newly made window has to reach the same answer from the record, without the state of the
    // first one.
    OpenRigged(1);
    EXPECT_FALSE(HasFreeSpin());
}

TEST_F(Spin, AClockThatWasWrongOnWakingGivesNoSecondFreeSpin) {
    Record().lastSplinAd = "2026-03-14";
    OpenRigged(1);
    // On waking, the server seems to be on 15 March, so the wheel offers a free spin although that
    // of the 14th is used. Once the time is right again, the day must be checked anew before the
    // spin is granted.
    Server().ahead = std::chrono::days(1);
    HideFor(5);
    Server().ahead = {}; // The time is brought up to date only after the wheel has looked at it.
    pilot.Tap("@freeSpin");
    Ads().Finish();
    EXPECT_TRUE(Says("FortuneWheel.Taken"));
    driver.Advance(SpinSeconds);
    EXPECT_EQ(Record().coins, 149);
    EXPECT_FALSE(HasFreeSpin());
}

TEST_F(Spin, TheCountdownRunsToTheDayWhenTheSpinIsFreeAgain) {
    Record().lastSplinAd = "2026-03-15"; // Taken while the clock was a day ahead.
    const FortuneWheel& wheel = OpenRigged(1);
    // The spin taken on the 15th is free again at midnight on the 16th, 36 hours from noon on the
    // 14th, less the moment the window took to open.
    EXPECT_EQ(wheel.property("adsTimer").toString(), "35:59:59");
    EXPECT_FALSE(HasFreeSpin());
}

// Taking the free spin is the only thing that writes the day anew, so a day that cannot be read must not shut it.
TEST_F(Spin, ADayThatCannotBeReadLeavesTheFreeSpinOpen) {
    Record().lastSplinAd = "вчера";
    OpenRigged(1);
    EXPECT_TRUE(HasFreeSpin());
    EXPECT_TRUE(log.Contains("cannot be read"));
    pilot.Tap("@freeSpin");
    Ads().Finish();
    ASSERT_TRUE(Wins("5"));
    EXPECT_EQ(Saved().lastSplinAd, "2026-03-14");
    EXPECT_FALSE(HasFreeSpin());
}

TEST_F(Spin, APaidSpinAfterLocalMidnightLeavesTheNewDaysFreeOne) {
    // A quarter of a minute before midnight west and east of UTC.
    for (const auto& [zoneHours, utc] : {std::pair{-5, "2026-03-15T04:59:45"}, {10, "2026-03-14T13:59:45"}}) {
        SCOPED_TRACE(zoneHours);
        clock.SetTimeZone(QTimeZone(zoneHours * 3600));
        SetClock(utc);
        Record().lastSplinAd.clear();
        OpenRigged(1);
        pilot.Tap("@freeSpin");
        Ads().Finish();
        ASSERT_TRUE(Wins("5"));
        EXPECT_FALSE(HasFreeSpin());
        driver.Advance(8);
        pilot.Tap("@paidSpin");
        ASSERT_TRUE(Wins("5"));
        // The paid spin runs on the 15th but must not write that day, or it would use up the new
        // day's free spin.
        EXPECT_EQ(Saved().lastSplinAd, "2026-03-14");
        EXPECT_TRUE(HasFreeSpin());
    }
}

TEST_F(Spin, AWheelThatGoesDuringItsAdGivesTheSoundBackAndKeepsTheFreeSpin) {
    OpenRigged(1);
    pilot.Tap("@freeSpin");
    EXPECT_EQ(Volume(), 0);
    LoadScene();
    EXPECT_EQ(Volume(), 1);
    Ads().Finish();
    driver.Advance(SpinSeconds);
    EXPECT_EQ(Record().coins, 149);
    EXPECT_EQ(Record().lastSplinAd, "");
}

TEST_F(Spin, ASpinThatTheSceneCutsShortIsStillPaid) {
    OpenRigged(0);
    pilot.Tap("@paidSpin");
    // The window goes in the middle of the spin, yet the 10 coins are already paid, so the prize
    // of 100 must still arrive.
    LoadScene();
    driver.Advance(SpinSeconds);
    EXPECT_EQ(Saved().coins, 149 - 10 + 100);
}

TEST_F(Spin, PuttingTheGameAsideStoresThePrizeAtOnceAndOnlyOnce) {
    OpenRigged(0);
    pilot.Tap("@paidSpin");
    HideFor(5);
    // The prize is stored before the wheel has stopped, so the message that follows only announces
    // it and must not add it again.
    EXPECT_EQ(Saved().coins, 149 - 10 + 100);
    ASSERT_TRUE(Wins("100"));
    EXPECT_EQ(Saved().coins, 149 - 10 + 100);
}

} // namespace
} // namespace Tests
