/*
 * Plays short episodes whose commands hold up the story, run against the clock or buzz the device,
 * and checks which block runs afterwards. Each script is put together as JSON text and played on a
 * simulated clock that moves when the driver is advanced, so every wait here is exact. Blocks A
 * and B usually speak a line naming themselves, so the line on show tells which outcome was taken.
 */
#include "platform/device/Haptics.h"
#include "story/minigames/MashBar.h"
#include "tests/shell/dressing/DressingTest.h"

namespace {

class MiniGames : public Tests::DressingTest {
protected:
    // The fields are pasted straight behind the failure block, so they must be empty or begin with
    // a comma. The line "never" would show if Main ran on past the bar.
    void Mash(const std::string& fields) {
        Run(R"({"command": "SetMashBar", "successBlock": "A", "failureBlock": "B")" + fields +
            R"(}, ["Author", "never"])");
        ASSERT_TRUE(Appears("@mash"));
    }

    // The cast to a reference throws when another screen is current, so the value can be read only
    // while the mash bar is up.
    double Bar() { return dynamic_cast<Narrex::MashBar&>(*Canvas().CurrentScreen()).GetSliderValue(); }

    // Doubled braces come out of fmt as single ones. The result is a bare command, so callers add
    // the commas between commands themselves.
    static std::string Timer(const std::string& block, int seconds, const std::string& mode = "Stop") {
        return fmt::format(
            R"({{"command": "StartSecretTimer", "targetBlock": "{}", "duration": {}, "callMode": "{}"}})", block,
            seconds, mode);
    }

    bool IsRunning(const QString& block) { return Chart().FindBlock(block)->IsExecuting(); }
};

TEST_F(MiniGames, TheMashBarCountsDownGivesAHeadStartAndDrainsToALoss) {
    Mash("");
    EXPECT_EQ(Record().savedCommand, 101);
    EXPECT_TRUE(Appears("1"));
    pilot.Tap("@mash");
    EXPECT_EQ(Bar(), 50);
    EXPECT_TRUE(Appears("GO!"));
    driver.Advance(0.6);
    pilot.Tap("@mash");
    driver.Advance(1.5);
    // The tap during the countdown left the bar at 50, the one after GO! added 2, and 1.5 seconds
    // later nothing has drained yet.
    EXPECT_EQ(Bar(), 52);
    driver.Advance(2.4);
    EXPECT_NEAR(Bar(), 32, 2);
    driver.Advance(3.5);
    // The bar has run out by now, so a late tap must not lift it off 0 again.
    pilot.Tap("@mash");
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(LineAfterScreen(), "in B");
    EXPECT_FALSE(pilot.Sees("@mash"));
    EXPECT_EQ(Next(), "");
}

TEST_F(MiniGames, TapsWinAgainstTheDrainInEitherDirection) {
    for (const bool reversed : {false, true}) {
        // fmt writes a bool as true or false, which is valid JSON as it stands.
        Mash(fmt::format(R"(, "pressStep": 15, "isReversed": {})", reversed));
        driver.Advance(7);
        EXPECT_EQ(Bar() > 50, reversed);
        // Six taps of 15 move the bar by up to 90 points, against a drain that has carried it to
        // the losing side of 50.
        for (int tap = 0; tap < 6; ++tap) {
            pilot.Tap("@mash");
        }
        EXPECT_EQ(Bar(), reversed ? 0 : 100);
        EXPECT_EQ(LineAfterScreen(), "in A");
    }
}

TEST_F(MiniGames, CommandsThatLackTheirBlocksAreReportedAndPassedOver) {
    Run(R"({"command": "SetMashBar", "successBlock": "A"}, {"command": "StartSecretTimer"},
           {"command": "StopSecretTimer"}, ["Author", "on"])");
    EXPECT_EQ(Line(), "on");
    EXPECT_TRUE(log.Contains("needs a success and a failure block"));
    EXPECT_TRUE(log.Contains("Target block is not set!"));
}

TEST_F(MiniGames, OnlyTheLatestTimerRunsOutAndOnlyIfItIsNotStopped) {
    Run(Timer("B", 4) + ',' + Timer("A", 6) +
        R"(, ["Author", "hurry"], {"command": "StopSecretTimer"}, ["Author", "safe"])");
    driver.Advance(5.5);
    // The 4 seconds of the first timer are over, yet Main still runs, so the second timer has
    // replaced it.
    EXPECT_TRUE(IsRunning("Main"));
    EXPECT_EQ(Line(), "in A");
    EXPECT_FALSE(IsRunning("Main") || IsRunning("B"));

    Start();
    Chart().StopBlock("A");
    EXPECT_EQ(Next(), "safe");
    // Ten seconds outlast both durations, so a timer that survived the stop would have changed the
    // line.
    driver.Advance(10);
    EXPECT_EQ(Line(), "safe");
}

TEST_F(MiniGames, ATimersBlockMayStartTheNextTimerAndContinueLetsBothBlocksRun) {
    Play((R"({"Main": [)" + Timer("A", 1, "Continue") + R"(, {"command": "Wait", "duration": 60}],
              "A": [)" +
          Timer("B", 1) + R"(, ["Author", "in A"]], "B": [["Author", "in B"]]})")
             .c_str());
    // A starts after one second and B after another. B's timer is in Stop mode and ends A, the
    // block that started it, while Main goes on waiting.
    driver.Advance(2);
    EXPECT_EQ(Line(), "in B");
    EXPECT_TRUE(IsRunning("Main"));
    EXPECT_FALSE(IsRunning("A"));

    // And that timer is the one that a later stop reaches.
    Play((R"({"Main": [)" + Timer("A", 1) + R"(, {"command": "Wait", "duration": 60}],
              "A": [)" +
          Timer("B", 10) + R"(, ["Author", "in A"], {"command": "StopSecretTimer"}, ["Author", "safe"]],
              "B": [["Author", "in B"]]})")
             .c_str());
    EXPECT_EQ(Line(), "in A");
    EXPECT_EQ(Next(), "safe");
    driver.Advance(10);
    EXPECT_EQ(Line(), "safe");
}

TEST_F(MiniGames, ATimerThatRunsOutTakesAnOpenMenuAwayWithoutChoosing) {
    Play((R"({"Main": [)" + Timer("Late", 5) + R"(, ["Author", "Well?", false],
                       {"command": "Fork", "text": "Answer", "targetBlock": "A"}],
              "A": [], "Late": [["Author", "too late"], ["Author", "and on"]]})")
             .c_str());
    ASSERT_TRUE(Appears("Answer"));
    driver.Advance(5);
    EXPECT_EQ(Line(), "too late");
    EXPECT_FALSE(pilot.Sees("Answer"));
    EXPECT_EQ(Next(), "and on");
    // The menu went away by the timer, so no fork may be recorded as chosen.
    EXPECT_THAT(Record().episodeFork.Forks, testing::IsEmpty());
}

TEST_F(MiniGames, AnItemHoldsTheStoryUntilItIsTakenAndAStepBackPassesOverIt) {
    Context().BindSingle<Platform::IHaptics, Platform::DesktopHaptics>();
    Run(R"(["Author", "before"], {"command": "Vibrate"},
           {"command": "ItemCommand", "ItemAsset": {"sprite": "art/key", "textDescription": "Key", "textButton": "Mine"}},
           ["Author", "after"])");
    EXPECT_EQ(Next(), "");
    EXPECT_TRUE(log.Contains("[Haptics]"));
    // Asking for the next line a second time does not get past the item; only its button does.
    EXPECT_EQ(Next(), "");
    EXPECT_TRUE(pilot.Sees("A rusty key"));
    pilot.Tap("Mine");
    EXPECT_EQ(Line(), "after");
    EXPECT_EQ(Back(), "before");
}

} // namespace
