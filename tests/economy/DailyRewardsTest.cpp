/*
 * Checks the daily reward from the stored record to the screen: opening the menu claims it, raises
 * the streak and pays coins, and the bonus menu counts down to the next one. The result depends on
 * the last claim, the days noted by the login service and the local day by the server's clock, so
 * the tests set these before they open a menu. Unless a test changes it, the clock stands at noon
 * on 14 March 2026.
 */
#include "economy/bonus/BonusMenu.h"
#include "tests/economy/EconomyTest.h"

namespace Tests {
namespace {

using namespace Economy;
using namespace std::chrono_literals;

class Daily : public EconomyTest {
protected:
    LocalLoginAttemptsService& Logins() { return Get<LocalLoginAttemptsService>(); }

    void StartOn(int dayOfMarch) {
        // Moves the clock and leaves it there; a test that claims on another day has to set it
        // again.
        SetClock(Engine::Format("2026-03-{0:02}T12:00:00", dayOfMarch));
        Await(Logins().AddTodayAsync());
    }

    /// The coins that opening the menu pays.
    int Claim() {
        // The menu claims by itself as it opens, so the difference is the reward, or 0 if none was
        // due.
        const int before = Record().coins;
        OpenMenu();
        return Record().coins - before;
    }
};

TEST_F(Daily, TheStreakGoesByTheDaysOnWhichTheGameWasStarted) {
    // With the last claim on the 11th and a streak of 15, starts on the 12th, 13th and 14th make
    // days 16, 17 and 18; the second start on the 13th adds nothing. Day 16 brings 1 coin and the
    // next two bring 2 each, 5 in all. Without the starts on the 12th and 13th, two days are
    // missing and the streak begins again at 1.
    const struct {
        const char* why;
        const char* lastClaim;
        int streak;
        std::vector<int> starts;
        int newStreak;
        int coins;
    } cases[] = {
        {"a new player", "", 0, {}, 1, 1},
        {"the next day", "2026-03-13T23:59:59.0000000", 4, {}, 5, 1},
        {"the older form", "13.03.2026 9:05:00", 4, {}, 5, 1},
        {"one day forgiven", "2026-03-12T10:00:00.0000000", 4, {14}, 5, 1},
        {"and with the game left running", "2026-03-12T10:00:00.0000000", 4, {}, 5, 1},
        {"two days missed", "2026-03-11T10:00:00.0000000", 40, {14}, 1, 1},
        {"days played offline", "2026-03-11T10:00:00.0000000", 15, {12, 13, 13, 14}, 18, 1 + 2 + 2},
        {"the top reward", "2026-03-13T10:00:00.0000000", 400, {}, 401, 10},
    };
    // The rows share one player, so each overwrites the last claim and the streak. The noted days
    // need no reset, as the claim before has used them up.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        Record().lastDailyReward = row.lastClaim;
        Record().lastRewardDay = row.streak;
        for (const int day : row.starts) {
            StartOn(day);
        }
        SetClock("2026-03-14T12:00:00");

        EXPECT_EQ(Claim(), row.coins);
        EXPECT_EQ(Saved().lastRewardDay, row.newStreak);
        EXPECT_EQ(Saved().lastDailyReward, "2026-03-14T12:00:00.0000000");
        EXPECT_THAT(Await(Logins().LoadAsync())->Dates, testing::IsEmpty());
        EXPECT_EQ(Claim(), 0);
        EXPECT_FALSE(Shows("@dailyRewards"));
    }
}

TEST_F(Daily, TheDayTurnsAtLocalMidnightByTheServersClock) {
    // Both times are the start of 15 March in their zone: 14:00 UTC at +10 hours, 08:00 UTC at -8.
    for (const auto& [zoneHours, midnightUtc] : {std::pair{10, "2026-03-14T14:00:00"}, {-8, "2026-03-15T08:00:00"}}) {
        for (const auto deviceError : {0h, 100h, -100h}) {
            SCOPED_TRACE(Engine::Format("zone {0}, device off by {1} h", zoneHours, deviceError.count()).toStdString());
            clock.SetTimeZone(QTimeZone(zoneHours * 3600));
            SetClock(midnightUtc);
            // Puts the device one second before midnight plus its error. The server is ahead by
            // the opposite amount, so its own time is 23:59:59 in every case.
            clock.Set(clock.Now() + deviceError - 1s);
            Server().ahead = -deviceError;
            Record().lastDailyReward = "2026-03-14T00:00:01.0000000";

            EXPECT_EQ(Claim(), 0);
            clock.Advance(1);
            EXPECT_EQ(Claim(), 1);
            EXPECT_EQ(Record().lastDailyReward, "2026-03-15T00:00:00.0000000");
        }
    }
}

TEST_F(Daily, AnUnreadableClaimPaysNothingTodayAndLetsTomorrowWork) {
    // The claim is replaced by today's date and the streak of 7 is kept, so the next day continues
    // with 8.
    Record().lastDailyReward = "yesterday";
    Record().lastRewardDay = 7;
    EXPECT_EQ(Claim(), 0);
    EXPECT_EQ(Saved().lastDailyReward, "2026-03-14T12:00:00.0000000");
    StartOn(15);
    EXPECT_EQ(Claim(), 1);
    EXPECT_EQ(Record().lastRewardDay, 8);
}

TEST_F(Daily, NothingIsClaimedOfflineAndOneCoinWithoutABalance) {
    // A new day makes a reward due, so the 0 that follows comes from being offline.
    StartOn(15);
    Get<Data::ConnectivityManager>().ForceOfflineMode = true;
    EXPECT_EQ(Claim(), 0);
    Get<Data::ConnectivityManager>().ForceOfflineMode = false;
    Get<Data::GameBalance>().SetData({});
    EXPECT_EQ(Claim(), 1);
}

TEST_F(Daily, TheCalendarShowsBlocksOfSixteenDays) {
    // A block has 16 days, and each block pays one coin more per day, up to 10. Day 3 leaves 16 -
    // 3 = 13 on its page, day 17 is the first of the second block, and day 144 = 9 * 16 ends the
    // ninth, after which each day brings 10.
    for (const auto& [streak, cell, text] : {std::tuple{3, "@today3", "page: 13. Then each brings 2"},
                                             {17, "@today1", "Each day brings 2"},
                                             {144, "@today16", "page: 0. Then each brings 10"},
                                             {145, "@today1", "top reward: 10"}}) {
        Record().lastDailyReward = "2026-03-13T10:00:00.0000000";
        // The claim adds one day, so the calendar opens on the streak of the row.
        Record().lastRewardDay = streak - 1;
        Claim();
        EXPECT_TRUE(Shows(cell)) << streak;
        EXPECT_TRUE(Shows(text)) << streak;
    }
}

TEST_F(Daily, TheBonusMenuCountsDownToMidnightAndCatchesUpAfterAPause) {
    SetClock("2026-03-14T21:15:30");
    Open<BonusMenu>();
    EXPECT_TRUE(pilot.Sees("02:44:29"));
    EXPECT_FALSE(pilot.Controls().contains("dailyReward"));
    // Hides the game for one second less than the countdown shows, so that 00:00:01 remains. After
    // midnight it starts again from a whole day.
    HideFor(2 * 3600 + 44 * 60 + 28);
    EXPECT_TRUE(pilot.Sees("00:00:01"));
    EXPECT_TRUE(Shows("23:59:5", 3));
    EXPECT_FALSE(pilot.Controls().contains("dailyReward"));
}

TEST_F(Daily, TheBonusMenuGivesAFirstRewardThatWasNotClaimed) {
    // Opening the main menu claims the reward, so the claim is cleared afterwards to make the
    // bonus menu offer it.
    auto& factory = OpenMenu().Resolve<BonusMenu::Factory>();
    Record().lastDailyReward.clear();
    factory.Create();
    pilot.Tap("Get it");
    pilot.Tap("@collect");
    EXPECT_EQ(Saved().coins, 150);
    EXPECT_TRUE(Shows("11:59:5"));
}

TEST_F(Daily, TheFirstRewardIsPaidOnceWhenTheMenuAndTheButtonBothClaim) {
    // The server's answer is held back until both claims are waiting for it. Once it comes, only
    // one of them may pay the 150 coins and raise the streak to 1.
    const Engine::CompletionSource<> answer;
    Server().answering = answer.GetFuture();
    Record().lastDailyReward.clear();
    Record().lastRewardDay = 0;
    Open<BonusMenu>();
    pilot.Tap("Get it");
    pilot.Tap("Get it");
    answer.SetResult();
    driver.Step();
    EXPECT_EQ(std::pair(Record().coins, Record().lastRewardDay), std::pair(150, 1));
    EXPECT_FALSE(pilot.Sees("Get it"));
}

} // namespace
} // namespace Tests
