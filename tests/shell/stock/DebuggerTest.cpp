/*
 * Drives the flowchart debugger and checks its effect on the running story and on the player's
 * records. The fixture switches the debug console on and sets the player's progress, then a test
 * plays a small episode and opens the panel. Input goes either through taps and keys or straight
 * into the panel's fields, and Options reads the dropdown lists back. Panel() dereferences the
 * debugger's instance, so it may be called only once the debugger exists. Typed seasons and
 * episodes count from one, while the records count from zero.
 */
#include "data/settings/LocalConfigService.h"
#include "engine/core/Config.h"
#include "story/debugger/FlowchartDebugger.h"
#include "story/debugger/VaribleDebugger.h"
#include "tests/support/StageTest.h"

namespace {

using namespace testing;
using Data::Player;
using Narrex::FlowchartDebugger;

class Debugger : public Tests::StageTest {
protected:
    Debugger() {
        config.DebugConsole = true;
        Context().BindInstance(config);
        episodeVariables.push_back({{"key", "Met"}, {"type", "Boolean"}});
        episodeVariables.push_back({{"key", "Speed"}, {"type", "Float"}});
        Data::StoryInfo& progress = Player::GetStoryInfo(Data::StoryID::AB);
        // Both numbers are zero-based, so the player stands in what the panel calls season 2,
        // episode 3.
        progress.currentSeason = 1;
        progress.seasonProgress = 2;
    }

    void Open() {
        Play(R"({"Main": [["Ann", "Hello"], ["Ann", "Come"], {"command": "Call", "targetBlock": "Pier"}],
                 "Pier": [["Ann", "Here"]]})");
        pilot.Tap("@debugger");
    }

    void Enter(const QString& field, const QString& text) {
        pilot.Tap(field);
        pilot.Type(text);
        pilot.Key("Return");
    }

    // Skips the on-screen fields, so a series of inputs can be tried without tapping and typing
    // each one.
    static void AddFork(const QString& season, const QString& episode, const QString& fork) {
        Panel().seasonInput = season;
        Panel().episodeInput = episode;
        Panel().forkInput = fork;
        Panel().AddFork();
    }

    static FlowchartDebugger& Panel() { return *FlowchartDebugger::instans(); }
    static QStringList Options(const char* list) { return Panel().property(list).toStringList(); }

    Data::LocalConfigService config{Engine::Config::Defaults()};
};

TEST_F(Debugger, IsNotThereForAPlayer) {
    config.DebugConsole = false;
    Play(R"({"Main": [{"command": "DebugBreak"}, ["Ann", "Hello"]]})");
    EXPECT_EQ(Line(), "Hello");
    EXPECT_EQ(FlowchartDebugger::instans(), nullptr);
}

TEST_F(Debugger, OpensAtABreakThatAVariableSwitches) {
    // Met starts as false, so the first run passes the break; the second run, after Met is set,
    // stops at it.
    Play(R"({"Main": [{"command": "DebugBreak", "enabled": {"variable": "Met"}}]})");
    EXPECT_FALSE(Appears("Flowchart debugger", 1));
    Chart().SetBooleanVariable("Met", true);
    Start();
    EXPECT_TRUE(Appears("Flowchart debugger", 1));
}

TEST_F(Debugger, EditsVariablesInPlace) {
    Open();
    pilot.Tap("@close");
    pilot.Tap("@debugger");
    // Closing and opening again must not double the editors. The three are Courage, Name and Met;
    // Speed, a Float, has none.
    EXPECT_EQ(Panel().FindAll<Narrex::VaribleDebugger>().size(), 3);

    Enter("@variable.Courage", "-12");
    // Text that is no whole number leaves the -12 in place.
    Enter("@variable.Courage", "much");
    pilot.Tap("@variable.Name");
    pilot.Tap("@variable.Met");
    EXPECT_EQ(Chart().SubstituteVariables("{$Courage} {$Name} {$Met}"), "-12 Mira True");
    Enter("@variable.Name", "Ada");
    EXPECT_EQ(Chart().GetStringVariable("Name"), "Ada");
}

TEST_F(Debugger, EditsTheChoicesOfAnyEpisode) {
    Open();
    EXPECT_THAT(Options("seasons"), ElementsAre("1", "2"));
    EXPECT_THAT(Options("episodes"), ElementsAre("none"));

    Enter("@seasonInput", "1");
    Enter("@episodeInput", "1");
    Enter("@forkInput", "Stay");
    pilot.Tap("@addFork");
    EXPECT_TRUE(Player::StoryData().GotFork(0, 0, "Stay"));
    EXPECT_THAT(Options("forks"), ElementsAre("Stay"));

    // A refused fork stays in its input field, which is how the refusal shows. Season "0" would
    // become index -1.
    for (const auto& [season, episode] : {std::pair{"0", "1"}, {"1", "-1"}, {"x", "1"}, {"2000000000", "1"}}) {
        AddFork(season, episode, "Never");
        EXPECT_EQ(Panel().forkInput, "Never");
    }
    AddFork("1", "x", "Never");
    EXPECT_EQ(Panel().forkInput, "");

    // Season 2, episode 3 is index 1 and 2, the episode the player is in. Its fork therefore goes
    // to the current record and not to the history that GotFork looks in.
    AddFork("2", "3", "Leave");
    EXPECT_THAT(Record().episodeFork.Forks, ElementsAre("Leave"));
    EXPECT_FALSE(Player::StoryData().GotFork(1, 2, "Leave"));

    pilot.Tap("@deleteFork");
    // The second tap finds no fork left to delete and must do no harm.
    pilot.Tap("@deleteFork");
    EXPECT_THAT(Options("forks"), ElementsAre("none"));
    Panel().OnSeasonDropdownChanged(1);
    Panel().OnEpisodeDropdownChanged(2);
    Panel().DeteleFork();
    EXPECT_THAT(Record().episodeFork.Forks, IsEmpty());
}

TEST_F(Debugger, ASlotThatHasFinishedNoEpisodeGetsAHistoryOfItsOwn) {
    Open();
    Data::StoryData& story = Player::StoryData();
    story.storyDataSlots.clear();
    story.AddStorySlot(0, {});
    story.ActiveHistory().Episode(0, 0).Forks.push_back("Stay");
    // Slot 1 does not exist yet. "Stay" has to be stored before this switch, while slot 0 is still
    // the active one.
    story.ActiveSlot = 1;

    AddFork("1", "1", "Leave");
    // Stops the test here on failure, since the next lines index the second slot.
    ASSERT_EQ(story.storyDataSlots.size(), 2);
    EXPECT_THAT(story.storyDataSlots[0].Episode(0, 0).Forks, ElementsAre("Stay"));
    EXPECT_EQ(story.storyDataSlots[1].slotIndex, 1);
    EXPECT_TRUE(story.GotFork(0, 0, "Leave"));
    EXPECT_THAT(Options("forks"), ElementsAre("Leave"));
}

TEST_F(Debugger, TheMarkLastsUntilItsBlockStarts) {
    Open();
    // Waits for "Hello", so that the mark is set while a line is waiting for its tap. "Come"
    // follows by itself, and the call to Pier then ends the automatic clicking.
    Line();
    pilot.Tap("@blockDropdown");
    pilot.Tap("Pier");
    pilot.Tap("@markBlock");
    EXPECT_EQ(Line(), "Come") << "entering a line again ends the wait for its tap";
    EXPECT_TRUE(Panel().isAutoClick);
    EXPECT_EQ(Next(), "Here");
    EXPECT_FALSE(Panel().isAutoClick);
}

} // namespace
