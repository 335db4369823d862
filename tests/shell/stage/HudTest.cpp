/*
 * Checks what lies over the story: the playback panel, the menu bar, notices, the idle reminder,
 * the title card and the tutorial. The tests play small scripts, press buttons by their @names and
 * let a measured time pass, because much here appears or goes by itself. Several also check the
 * save, which must be written before a door leads out of the scene or the game is put aside.
 * Blocking flags are set through static calls on the UI element class, so they are not tied to one
 * panel.
 */
#include "story/hud/Doors.h"
#include "story/hud/UICreator.h"
#include "story/saves/SaveHandlers.h"
#include "story/title/EpisodeUI.h"
#include "tests/support/StageTest.h"

#include <QRegularExpression>

namespace {

using namespace Narrex;
using testing::ElementsAre;

constexpr auto Lines = R"({"Main": [["Author", "one"], ["Author", "two"], ["Author", "three"], ["Author", "four"]]})";

// Takes the place of the way out to other scenes and to the settings. Each opening is noted in
// order, and the two doors that leave the story also run the action a test supplies.
struct Doors final : ISceneDoors, ISettingsDoor {
    void LeaveWardrobe() override {}
    QStringList opened;
    /// What the change of scene that a door starts does.
    Engine::Action leave = [] {};

    void OpenMainMenu(Data::StoryID story) override {
        opened.append("menu " + Engine::NameOf(story));
        leave();
    }
    void OpenWardrobe(Data::StoryID story) override {
        opened.append("wardrobe " + Engine::NameOf(story));
        leave();
    }
    void OpenSettings() override { opened.append("settings"); }
};

class Hud : public Tests::StageTest {
protected:
    void OpenMenu() {
        pilot.Tap("@storyMenu");
        driver.Advance(0.2);
    }

    // Lists the buttons that exist and are enabled, in the fixed order below, so the result can be
    // compared as a sequence. A missing button and a disabled one look the same here.
    QStringList PlaybackButtons() {
        QStringList usable;
        for (const QString name : {"rewind", "stepBack", "manual", "auto", "fastForward"}) {
            if (const QQuickItem* button = pilot.Find('@' + name); button && button->isEnabled()) {
                usable.append(name);
            }
        }
        return usable;
    }

    Doors doors;
};

TEST_F(Hud, ThePanelOffersWhatTheModeAndThePlaceAllow) {
    Play(Lines);
    Line();
    OpenMenu();
    // At the first line there is nothing to go back to. One line later a single step is offered,
    // and only from the third line on the full rewind too. The button of the current mode is left
    // out each time.
    EXPECT_THAT(PlaybackButtons(), ElementsAre("auto", "fastForward"));
    Next();
    OpenMenu();
    EXPECT_THAT(PlaybackButtons(), ElementsAre("stepBack", "auto", "fastForward"));
    Next();
    OpenMenu();
    EXPECT_THAT(PlaybackButtons(), ElementsAre("rewind", "stepBack", "auto", "fastForward"));

    pilot.Tap("@stepBack");
    driver.Advance(0.5);
    // Half a second after the first tap. Were it obeyed, the story would go from "three" past
    // "two" to "one".
    pilot.Tap("@stepBack");
    EXPECT_EQ(Line(), "two") << "a second tap within a second is ignored";

    OpenMenu();
    pilot.Tap("@auto");
    EXPECT_THAT(PlaybackButtons(), ElementsAre("manual", "fastForward"));
    ASSERT_TRUE(Appears("four"));
    pilot.Tap("@manual");
    pilot.Tap("@rewind");
    EXPECT_EQ(Line(), "one");
    // The rewind ends by itself at the first line and gives control back to the reader.
    EXPECT_EQ(Flow().CurrentMode(), PlayFlowMode::ManualForward);
}

TEST_F(Hud, OnTheWayBackOnlyTheManualButtonAnswersUntilTheBlocksChange) {
    Play(Lines);
    Next();
    Next();
    OpenMenu();
    // The faded look is checked as well as the usable state: a button that does not answer is
    // drawn at half opacity.
    const auto alpha = [&](const QString& name) { return pilot.Find('@' + name)->opacity(); };
    EXPECT_EQ(std::pair(alpha("manual"), alpha("auto")), std::pair(0.5, 1.0)) << "the current button does not answer";

    Flow().SetFastBackward();
    EXPECT_THAT(PlaybackButtons(), ElementsAre("manual"));
    EXPECT_EQ(alpha("rewind"), 0.5);
    // Lifting the block makes the rewind button usable again while the story is still in backward
    // mode.
    Flow().SetOneStepBackBlocked(false);
    EXPECT_THAT(PlaybackButtons(), ElementsAre("rewind", "manual"));
}

TEST_F(Hud, ThePanelStaysOnlyWhileTheStoryPlaysByItself) {
    Play(Lines);
    OpenMenu();
    driver.Advance(2);
    // Opened a second time after two seconds, then left for two more. The panel is still there
    // four seconds after the first tap, so the second one renewed its time instead of closing it.
    OpenMenu();
    driver.Advance(2);
    EXPECT_TRUE(pilot.Sees("@playback") && pilot.Sees("@mainMenu"));
    pilot.Tap("@auto");
    driver.Advance(4);
    EXPECT_TRUE(pilot.Sees("@playback"));
    // In automatic mode the playback buttons stay but the menu bar goes once its time is up.
    EXPECT_FALSE(pilot.Sees("@mainMenu"));

    // Blocking hides the panel and lifting it brings the panel back without a tap. The order
    // matters: the loop has to end unblocked, because the manual button is pressed next.
    for (const bool blocking : {true, false}) {
        Ui::UIElement::SetBlockingAutoClick(blocking);
        driver.Advance(0.3);
        EXPECT_EQ(pilot.Sees("@playback"), !blocking);
    }
    pilot.Tap("@manual");
    driver.Advance(3.3);
    EXPECT_FALSE(pilot.Sees("@playback"));

    OpenMenu();
    LoadScene();
    EXPECT_FALSE(pilot.Sees("@playback"));
}

TEST_F(Hud, TheMenuBarSavesBeforeItLeaves) {
    Context().BindInstance<ISceneDoors>(doors);
    Context().BindInstance<ISettingsDoor>(doors);
    // Once the door is open the story is no longer as the reader left it.
    doors.leave = [] { Record().savedCommand = 0; };
    Play(Lines);
    Next();
    OpenMenu();
    pilot.Tap("@settings");
    for (const char* button : {"@wardrobe", "@mainMenu"}) {
        OpenMenu();
        pilot.Tap(button);
        const auto stored = Stored<Data::EpisodeData>("EpisodeData/AB/0/0/0");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->savedCommand, 102) << button;
        // Undoes what the door did in memory, so the second button starts from the same place as
        // the first.
        Record().savedCommand = 102;
    }
    EXPECT_THAT(doors.opened, ElementsAre("settings", "wardrobe AB", "menu AB"));
}

TEST_F(Hud, PuttingTheGameAsideSavesIntoTheSlotTheSceneBeganWith) {
    Data::Player::CreateSlot(Data::StoryID::AB, 0);
    Data::Player::CreateSlot(Data::StoryID::AB, 2);
    Data::Player::SetActiveSlot(Data::StoryID::AB, 2);
    Record().currentSeason = 1;
    Record().seasonProgress = 4;
    Play(Lines);
    // The active slot changes while the scene is running. Pausing the loop must still save under
    // slot 2, season 1, episode 4, the numbers in the path read below.
    Data::Player::SetActiveSlot(Data::StoryID::AB, 0);
    runtime->Loop().SetPaused(true);
    const auto stored = Stored<Data::EpisodeData>("EpisodeData/AB/2/1/4");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->savedCommand, 101);
}

TEST_F(Hud, AStatsChangeIsAnnouncedUnlessHiddenOrUndone) {
    Play(R"({"Main": [["Author", "1"],
        {"command": "SetVariable", "variable": "Courage", "setOperator": "Add", "value": 7, "hide": true},
        {"command": "SetVariable", "variable": "Courage", "setOperator": "Add", "value": 3}, ["Author", "2"]]})");
    Next();
    EXPECT_TRUE(pilot.Sees("Bravery") && pilot.Sees("+ 3"));
    EXPECT_FALSE(pilot.Sees("+ 7"));
    // Lets the notice of the first pass go, so one found after Back could only come from undoing
    // the changes.
    driver.Advance(3);
    EXPECT_EQ(Back(), "1");
    EXPECT_FALSE(pilot.Sees("@notice"));
}

TEST_F(Hud, NoticesThatComeFasterThanTheyCanBeReadAreMergedOrLeftOut) {
    // The loop raises the same notice again and again, and four different ones follow in the same
    // moment.
    Play(R"({"Main": [["Author", "1"],
        {"command": "LoopRange", "endValue": 1000},
        {"command": "SetVariable", "variable": "Courage", "setOperator": "Add", "value": 3}, {"command": "End"},
        {"command": "SetVariable", "variable": "Courage", "setOperator": "Add", "value": 1},
        {"command": "SetVariable", "variable": "Courage", "setOperator": "Add", "value": 2},
        {"command": "SetVariable", "variable": "Courage", "setOperator": "Subtract", "value": 3},
        {"command": "SetVariable", "variable": "Courage", "setOperator": "Add", "value": 4}, ["Author", "2"]]})");
    Next();
    const QStringList counters = pilot.Texts().filter(QRegularExpression("^[+-] \\d$"));
    // The repeated "+ 3" is merged into one entry, three more find room, and the final "+ 4" is
    // left out.
    EXPECT_THAT(counters, ElementsAre("+ 3", "+ 1", "+ 2", "- 3"));
    driver.Advance(5);
    EXPECT_FALSE(pilot.Sees("@notice"));
}

TEST_F(Hud, NoticesGoByThemselvesOrWhenTheReaderHurries) {
    Play(R"({"Main": [["Author", "1"], {"command": "NotificationCommand", "text": "Notice.Storm"},
        {"command": "NotificationCommand", "text": "no such key"}, ["Author", "2"]]})");
    Next();
    EXPECT_TRUE(pilot.Sees("A storm is coming, Mira"));
    // A notice whose key has no translation is not shown at all, rather than showing the bare key.
    EXPECT_FALSE(pilot.Sees("no such key"));
    driver.Advance(3);
    EXPECT_EQ(Back(), "1");
    EXPECT_FALSE(pilot.Sees("@notice"));

    Get<UICreator>().LoadNotice({"Courage", "3"}, SetOperator::Subtract, false);
    driver.Advance(0.3);
    EXPECT_TRUE(pilot.Sees("Bravery") && pilot.Sees("- 3"));
    // The notice has been up for 0.3 s and would stay longer by itself; two quick taps have to
    // remove it.
    TapScreen();
    TapScreen();
    driver.Advance(0.3);
    EXPECT_FALSE(pilot.Sees("Bravery"));
}

TEST_F(Hud, OnlyAnIdleReaderWhoReadsByHandIsReminded) {
    Play(Lines);
    // Together with the next line this places the reminder between 9.5 and 10.5 idle seconds.
    EXPECT_FALSE(Appears("@reminder", 9.5));
    EXPECT_TRUE(Appears("@reminder", 1));
    TapScreen();
    driver.Step();
    Flow().SetAutoForward();
    // Twelve seconds would be long enough for a manual reader, so the silence is due to the
    // automatic mode.
    EXPECT_FALSE(Appears("@reminder", 12));
    Flow().SetManualForward();
    Ui::UIElement::SetBlockingUIOverley(true);
    EXPECT_FALSE(Appears("@reminder", 1));
}

TEST_F(Hud, TheTitleCardNumbersTheEpisodeWaitsForATapAndEndsARewind) {
    // Both values count from zero: season 9 is shown as X and episode 3 as IV.
    Record().currentSeason = 9;
    Record().seasonProgress = 3;
    // The tag turns "@" into {$Name}, which is then replaced in its turn, so "@ is back" becomes
    // "Mira is back". The object has to be in place before Play builds the scene.
    episodeObjects =
        Engine::ParseJson(R"([{"type": "CustomTag", "tagStartSymbol": "@", "replaceTagStartWith": "{$Name}"}])");
    Play(
        R"({"Main": [["Author", "0"], {"command": "EpisodeView", "EpisodeName": "Title.Name", "EpisodeText": "@ is back"},
        ["Author", "1"], ["Author", "2"]]})");
    Line();
    TapScreen();
    driver.Advance(1);
    // Comes one second after the tap that called up the card and must not close it: the card is
    // still there when the reminder appears, and the save still points at it.
    TapScreen();
    ASSERT_TRUE(Appears("@reminder"));
    EXPECT_TRUE(pilot.Sees("Season X") && pilot.Sees("Episode IV"));
    EXPECT_TRUE(pilot.Sees("The First Night") && pilot.Sees("Mira is back"));
    EXPECT_EQ(Record().savedCommand, 102);
    EXPECT_EQ(Next(), "1");
    EXPECT_FALSE(pilot.Sees("@titleCard"));

    Flow().SetFastBackward();
    EXPECT_TRUE(Appears("@titleCard"));
    // The card stops the rewind on the way to the first line and returns the story to manual mode.
    EXPECT_EQ(Flow().CurrentMode(), PlayFlowMode::ManualForward);
}

TEST_F(Hud, ATitleCardWithoutItsTextsShowsTheirDefaultKeys) {
    Play(R"({"Main": [{"command": "EpisodeView"}, ["Author", "1"]]})");
    ASSERT_TRUE(Appears("@titleCard"));
    EXPECT_TRUE(pilot.Sees("EpisodeName") && pilot.Sees("EpisodeDescription"));
}

TEST_F(Hud, TheTutorialIsPlayedOnce) {
    constexpr auto episode = R"({"Main": [{"command": "EpisodeTutorial", "tutorialBlock": "T", "storyBlock": "S"}],
        "T": [["Author", "tutorial"], {"command": "SetTutorial"}], "S": [["Author", "story"]]})";
    Play(episode);
    EXPECT_EQ(Line(), "tutorial");
    // Going on from the tutorial line runs SetTutorial, which stores the flag. The same script
    // then takes the other branch.
    Next();
    EXPECT_TRUE(Stored<Data::PlayerData>("PlayerData")->tutorial);
    Play(episode);
    EXPECT_EQ(Line(), "story");
}

TEST(RomanNumerals, CoverZeroTo3999) {
    for (const auto& [number, roman] : {std::pair{0, "N"}, {12, "XII"}, {49, "XLIX"}, {3999, "MMMCMXCIX"}}) {
        EXPECT_EQ(NumberToRoman(number), roman);
    }
    // 3999 is the largest number accepted; values outside the range throw instead of giving a
    // wrong numeral, while zero has its own sign.
    EXPECT_THROW(NumberToRoman(4000), Engine::Error);
    EXPECT_THROW(NumberToRoman(-1), Engine::Error);
}

} // namespace
