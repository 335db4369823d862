/*
 * Plays short JSON stories and checks how lines are typed, how long they stay, who stands on stage
 * and where the camera looks. A test loads a script, moves through it with taps, Next, Back or a
 * change of flow mode, and compares the line, the portraits and the save record. Many tests
 * interrupt a line at several moments, because its entrance, its typing and its waiting have to be
 * cancelled in different ways. When a test ends, the fixture also checks the number of logged
 * errors.
 */
#include "engine/world/Camera.h"
#include "shell/settings/Settings.h"
#include "story/speakers/ISpeakerAnimator.h"
#include "tests/support/StageTest.h"

namespace {

using namespace Narrex;
using testing::IsEmpty;

class Dialog : public Tests::StageTest {
protected:
    // Every test of this fixture thus also claims that it logged exactly expectedErrors errors,
    // zero unless it says otherwise. The messages are printed when the count is off.
    ~Dialog() override { EXPECT_EQ(log.Errors().size(), expectedErrors) << log.Errors().join('\n').toStdString(); }

    int expectedErrors = 0;

    static float CameraX() { return Engine::Camera::Main()->Position().x(); }

    /// The speakers whose portraits can be seen.
    static QString OnStage() {
        QStringList names;
        for (const Character* character : Character::DrawCharacters()) {
            const auto* portrait = static_cast<Ui::Widget*>(character->FindChild("Portrait"));
            // A portrait that is still fading counts as visible, so a half-finished exit shows up
            // as a second name. An empty stage gives an empty string.
            if (portrait->IsEnabled() && portrait->Item().opacity() > 0) {
                names.append(character->Name());
            }
        }
        return names.join(' ');
    }

    /// How long the line stays from now on.
    double SecondsUntilGone() {
        // Measured in the time of the game loop, not of the wall clock. The limit of 30 keeps a
        // line that waits for a tap from stepping forever.
        const double start = runtime->Loop().Time();
        driver.StepUntil([&] { return !Get<Writer>().IsWriting(); }, 30);
        return runtime->Loop().Time() - start;
    }
};

TEST_F(Dialog, ShowsTranslatedLinesUnderTheSpeakersNameAndSavesThePlace) {
    Play(R"({"Main": [["Ann", "Line.Hello"], ["GG", "No key, {$Name}"], ["Author", "The end"]]})");
    EXPECT_EQ(Line(), "Hello, Mira");
    EXPECT_TRUE(pilot.Sees("Annabel"));
    EXPECT_EQ(Next(), "No key, Mira");
    // The list has to match completely, so the name and text of the previous speaker must be gone
    // by now.
    EXPECT_THAT(pilot.Texts(), testing::UnorderedElementsAre("Mira", "No key, Mira"));
    EXPECT_EQ(Record().savedBlock, "Main");
    // Commands are numbered by block and place: 101 and 102 are the first two of the first block,
    // and 201 would open the second.
    EXPECT_EQ(Record().savedCommand, 102);
    EXPECT_EQ(Back(), "Hello, Mira");
    EXPECT_EQ(Record().savedCommand, 101);
    Next();
    EXPECT_EQ(Next(), "The end");
    EXPECT_EQ(Next(), "");
}

TEST_F(Dialog, TheFirstTapFinishesTheTypingAndTheSecondTheLine) {
    const std::string line(400, 'x');
    Play((R"({"Main": [["Author", ")" + line + R"("], ["Author", "two"]]})").c_str());
    driver.Advance(0.2);
    const StoryText& text = *Get<SayDialogController>().ActiveDialog()->StoryTextComponent();
    // The expected count is 240 characters plus 150 for each second, so 270 after 0.2 s. That is
    // well short of 400, which means the tap below meets a line still being typed.
    EXPECT_NEAR(text.VisibleCharacters(), 240 + 0.2 * 150, 8);
    TapScreen();
    driver.Step(2);
    EXPECT_EQ(text.VisibleCharacters(), StoryText::All);
    EXPECT_EQ(Line().size(), 400);
    EXPECT_EQ(Next(), "two");
}

TEST_F(Dialog, WithTypingSwitchedOffALineShowsWholeAndStillWaits) {
    // With this flag false the text appears whole; the line must nevertheless stay until the
    // reader goes on.
    Data::SettingsManager::SettingsData().instantText = false;
    Play((R"({"Main": [["Author", ")" + std::string(400, 'x') + R"("]]})").c_str());
    driver.Step(2);
    EXPECT_EQ(Get<SayDialogController>().ActiveDialog()->StoryTextComponent()->VisibleCharacters(), StoryText::All);
    EXPECT_EQ(Line().size(), 400);
}

TEST_F(Dialog, TheTypingSwitchAppliesFromTheNextLine) {
    Play(R"({"Main": [["Author", "one"], ["Author", "two"]]})");
    Line();
    StoryText& text = *Get<SayDialogController>().ActiveDialog()->StoryTextComponent();
    for (const bool on : {false, true}) {
        Shell::Settings::OnTextSpeedChange().Raise(on);
        Chart().Start(Get<Writer>().Write(&text, QString(400, 'x'), true));
        driver.Step(3);
        // After three frames a typed line of 400 characters is still incomplete, while an untyped
        // one already shows All. The comparison therefore has to equal the switch in both passes.
        EXPECT_EQ(text.VisibleCharacters() != StoryText::All, on);
    }
}

TEST_F(Dialog, OnlyAManualLineStoppedWhileTypingDoesNotComplete) {
    Load(R"({"Main": []})");
    Writer& writer = Get<Writer>();
    StoryText text;
    QString heard;
    // Start, end and completion are noted in one string, so their order is checked along with
    // their presence.
    writer.UpdateAlpha = [&](bool started) { heard += started ? "start " : "end "; };
    using enum DialogWriteModeType;
    // After 0.1 s the 400 characters are still being typed, after 3 s they are complete. A manual
    // line stopped in between reports neither its end nor its completion; a rewinding or automatic
    // one reports both, even when stopped just as early.
    const std::tuple<DialogWriteModeType, double, const char*> cases[] = {{Manual, 0.1, "start "},
                                                                          {Manual, 3, "start end done"},
                                                                          {Rewind, 0.1, "start end done"},
                                                                          {AutoPlay, 0.1, "start end done"}};
    for (const auto& [mode, seconds, expected] : cases) {
        heard.clear();
        writer.SetMode(mode);
        Chart().Start(writer.Write(&text, QString(400, 'x'), true, [&] { heard += "done"; }));
        driver.Advance(seconds);
        EXPECT_TRUE(writer.IsWaitingForInput());
        writer.Stop();
        // Gives the stopped line time to report anything it still would, so that a late callback
        // is caught too.
        driver.Advance(0.1);
        EXPECT_EQ(heard, expected);
        EXPECT_FALSE(writer.IsWaitingForInput());
    }
}

TEST_F(Dialog, ASpeakerCanBeDestroyedWhileEnteringOrSpeaking) {
    expectedErrors = 1; // The line whose box went during the entrance.
    // The delays catch the speaker at different points of the line. All three passes share one
    // error count, so together they may log exactly one.
    for (const double seconds : {0.1, 0.33, 2.0}) {
        Play(R"({"Main": [["Ann", "A line that takes a moment to type out"], ["GG", "two"],
            {"command": "SetBackground", "background": "red"}, ["GG", "three"]]})");
        driver.Advance(seconds);
        Character::DrawCharacters().front()->Destroy();
        // Depending on the moment, the story has either moved on by itself or still holds the
        // first line. Both are accepted as long as the second line follows and nothing hangs.
        if (Line() != "two") {
            EXPECT_EQ(Next(), "two") << seconds;
        }
        EXPECT_EQ(Next(), "three") << seconds;
        EXPECT_EQ(OnStage(), "GG") << seconds;
    }
}

TEST_F(Dialog, AutomaticLinesStayAsLongAsTheirModeSays) {
    // The stay grows with the length of the text under AutoForward, from 1.5 s for 4 characters to
    // 8 s for 400, though not in proportion. FastForward lets even the longest one go after 0.1 s.
    const std::tuple<PlayFlowMode, int, double> cases[] = {{PlayFlowMode::AutoForward, 4, 1.5},
                                                           {PlayFlowMode::AutoForward, 100, 5.5},
                                                           {PlayFlowMode::AutoForward, 400, 8},
                                                           {PlayFlowMode::FastForward, 400, 0.1}};
    for (const auto& [mode, length, seconds] : cases) {
        Load((R"({"Main": [["Author", ")" + std::string(length, 'x') + R"("]]})").c_str());
        // Set between loading and starting, so the line begins in this mode and is not switched
        // halfway.
        Flow().SetMode(mode);
        Start();
        EXPECT_NEAR(SecondsUntilGone(), seconds, 0.04) << length;
    }
}

TEST_F(Dialog, ALineBegunByItselfWaitsOnceTheReaderTakesOverAndCanStillBeStopped) {
    Play(R"({"Main": [["Author", "one"], ["Author", "two"], ["Author", "three"]]})");
    Line();
    Flow().SetAutoForward();
    ASSERT_TRUE(Appears("two", 1));
    Flow().SetManualForward();
    // The line began automatically and would have gone on alone; five seconds later it must still
    // be there, because the reader has taken over.
    driver.Advance(5);
    EXPECT_EQ(Line(), "two");

    // Were it still running, it would take the next tap and fade the box out.
    EXPECT_EQ(Back(), "one");
    EXPECT_EQ(Next(), "two");
    EXPECT_EQ(Next(), "three");
}

TEST_F(Dialog, ALineLeftDuringItsEntranceIsNeverWritten) {
    Play(R"({"Main": [["GG", "one"], ["Ann", "two"]]})");
    for (const double seconds : {0.2, 0.6, 0.9}) {
        Line();
        TapScreen();
        // The tap starts the second speaker's entrance, and Back cancels it after a different
        // delay in each pass. A leftover of the entrance would show as a second name on stage.
        // Each pass ends at the first line, where the next one begins.
        driver.Advance(seconds);
        EXPECT_EQ(Back(), "one") << seconds;
        EXPECT_EQ(OnStage(), "GG") << seconds;
    }
}

TEST_F(Dialog, SpeakersTakeTurnsOnStageAndTheCameraLeansTowardsThem) {
    Play(R"({"Main": [{"command": "SetBackground", "background": "red", "duration": 0},
        ["GG", "1"], ["Ann", "2"], ["Bob", "3"], ["Author", "4"], ["GG", "5"], ["GG", "6"]]})");
    // GG draws the camera to one side, Ann and Bob to the other. The Author has no portrait, so
    // the stage is empty and the camera stays where Bob's line left it; a speaker who goes on
    // speaking does not move it again.
    const std::pair<const char*, float> turns[] = {{"GG", -0.4}, {"Ann", 0.4}, {"Bob", 0.4},
                                                   {"", 0.4},    {"GG", -0.4}, {"GG", -0.4}};
    for (const auto& [speaker, x] : turns) {
        const QString line = Line();
        EXPECT_EQ(OnStage(), speaker) << line.toStdString();
        EXPECT_FLOAT_EQ(CameraX(), x) << line.toStdString();
        TapScreen();
    }
}

// A portrait is the speaker's, not its box's, so the box's fading leaves it: an entrance takes the last one away.
TEST_F(Dialog, NoPortraitStaysBehindASpeakerWithoutAType) {
    Play(R"({"Main": [["GG", "1"], ["Ann", "2"], ["GG", "3"]]})");
    EXPECT_EQ(Line(), "1");
    for (Character* character : Character::DrawCharacters()) {
        if (character->Name() == "Ann") {
            // The type is removed after the first line, so Ann's entrance has to clear GG's
            // portrait without knowing her type.
            character->characterType = CharacterType::NON;
        }
    }
    EXPECT_EQ(Next(), "2");
    EXPECT_EQ(OnStage(), "Ann");
    EXPECT_EQ(Next(), "3");
    EXPECT_EQ(OnStage(), "GG");
}

TEST_F(Dialog, TheCameraDoesNotDriftAfterFastMode) {
    Play(R"({"Main": [{"command": "SetBackground", "background": "red", "duration": 0},
        ["GG", "1"], ["Ann", "two"], ["GG", "3"]]})");
    Line();
    Flow().SetFastForward();
    driver.Step(3);
    Flow().SetManualForward();
    EXPECT_EQ(Line(), "two");
    // Ann would normally pull the camera to 0.4, but her line came up in fast mode, so it stays
    // where GG left it. Returning to manual mode must not start the skipped movement late.
    EXPECT_FLOAT_EQ(CameraX(), -0.4);
    EXPECT_EQ(Next(), "3");
    EXPECT_FLOAT_EQ(CameraX(), -0.4);
}

TEST_F(Dialog, TheSameSpeakerReturnsAfterTheCameraHasMoved) {
    Play(R"({"Main": [["Ann", "1"], {"command": "MoveToView", "targetView": "NPC", "duration": 0.2}, ["Ann", "2"]]})");
    EXPECT_EQ(Line(), "1") << "a line must not need an active view";
    EXPECT_EQ(Next(), "2");
    EXPECT_EQ(OnStage(), "Ann");
    // The saved name has two parts, the place where the view lies and the view itself, joined by a
    // dot.
    EXPECT_EQ(Record().viewID, "Background.NPC");
    EXPECT_EQ(ColorAt(400, 400), QColor("magenta"));
}

TEST_F(Dialog, LinesOfTwoBlocksAtOnceDoNotHoldEitherBlock) {
    Play(R"({"Main": [["Ann", "first"]], "Other": [["GG", "second"]]})");
    driver.Step(3);
    // The other block starts while the first line is only three frames old. One Next later neither
    // block may still be waiting for a line that the other has replaced.
    Chart().ExecuteBlock("Other");
    EXPECT_EQ(Line(), "second");
    EXPECT_EQ(OnStage(), "GG");
    Next();
    EXPECT_FALSE(Chart().HasExecutingBlocks());
}

TEST_F(Dialog, TheSceneCanBeLeftAtAnyMoment) {
    for (double seconds = 0.1; seconds < 4; seconds += 0.3) {
        Load(R"({"Main": [{"command": "SetBackground", "background": "red"}, ["GG", "1"], ["Ann", "2", false],
            {"command": "Fork", "text": "a", "targetBlock": "A"}, {"command": "MenuTimer", "targetBlock": "A"}],
            "A": [{"command": "SetCutScene", "cutScene": "kiss"}]})");
        Start();
        // The first wait is capped at 1.5 s, the second is not: a pass of 2.2 leaves the scene
        // after 3.7 s. The passes thereby fall into the background change, the lines, the menu and
        // the cut scene in turn.
        driver.Advance(std::min(seconds, 1.5));
        Get<Writer>().OnNextLineEvent();
        driver.Advance(seconds);
        LoadScene();
        driver.Advance(0.5);
        // Nothing of the story may outlive its scene, and the fixture's error count shows whether
        // something still running stumbled over it.
        EXPECT_THAT(pilot.Texts(), IsEmpty());
    }
}

} // namespace
