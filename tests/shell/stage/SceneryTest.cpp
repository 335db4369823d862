/*
 * Plays episodes that change backgrounds, cut scenes, views, fades and sounds, and judges them by
 * the colour of single pixels, the state of the camera and the saved record. The test pictures are
 * plain colours, so one pixel tells which of them is on top. Objects that an episode brings along
 * go into episodeObjects before Play. Many tests stop the clock in the middle of an effect or step
 * back out of it, since that is where a cover or a wait could be left behind. The last test leaves
 * the stage aside and reads faulty story files directly.
 */
#include "engine/world/Camera.h"
#include "shell/composition/GameStoryFormat.h"
#include "story/audio/MusicManager.h"
#include "story/camera/CameraManager.h"
#include "story/camera/FadeScene.h"
#include "story/camera/View.h"
#include "story/engine/NarrexManager.h"
#include "story/format/StoryLoader.h"
#include "story/speakers/ISpeakerAnimator.h"
#include "tests/support/StageTest.h"

namespace {

using namespace Narrex;
using testing::HasSubstr;

class Scenery : public Tests::StageTest {
protected:
    // Halfway across and near the top of the screen.
    QColor Sky() { return ColorAt(270, 100); }
    static Engine::Camera& Camera() { return *Engine::Camera::Main(); }
    static CameraManager& Cameras() { return NarrexManager::Instance()->GetCameraManager(); }
    static MusicManager& Music() { return NarrexManager::Instance()->GetMusicManager(); }
};

TEST_F(Scenery, ABackgroundChangesBehindAFadeAndAStepBackRestoresItWithItsMusic) {
    Play(R"({"Main": [{"command": "SetBackground", "background": "red"},
        {"command": "PlayMusic", "audioClip": "audio/first"}, ["Author", "1"],
        {"command": "SetBackground", "background": "blue", "targetView": "GG"},
        {"command": "PlayMusic", "audioClip": "audio/second"}, ["Author", "2"]]})");
    Line();
    EXPECT_EQ(Sky(), QColor("red"));
    TapScreen();
    // The record takes the new background at the moment the screen is fully covered, so the sky is
    // black here and the exchange itself cannot be seen.
    ASSERT_TRUE(driver.StepUntil([] { return Record().BackgroundID == "blue"; }));
    EXPECT_EQ(Sky(), QColor("black"));
    EXPECT_EQ(Line(), "2");
    EXPECT_EQ(Sky(), QColor("blue"));
    // The saved view joins the background's part and the name of the target view with a dot.
    EXPECT_EQ(Record().viewID, "Background.GG");
    EXPECT_EQ(Camera().Position(), QVector3D(0.2, 0, 0));
    EXPECT_EQ(Camera().orthographicSize, 2);
    EXPECT_EQ(Music().MusicSource().Clip().name, "second");

    EXPECT_EQ(Back(), "1");
    EXPECT_EQ(Sky(), QColor("red"));
    EXPECT_EQ(Record().BackgroundID, "red");
    EXPECT_EQ(Record().musicID, "first");
    EXPECT_EQ(Music().MusicSource().Clip().name, "first");
}

TEST_F(Scenery, NoStepBackLeavesTheScreenCovered) {
    Play(R"({"Main": [{"command": "SetBackground", "background": "red", "duration": 0}, ["Author", "1"],
        {"command": "FlashBackEffect"}, {"command": "SetBackground", "background": "blue"}, ["Author", "2"],
        {"command": "FadeScreen", "duration": 0.3}, {"command": "FadeScreen", "targetAlpha": 0, "duration": 0.3},
        ["Author", "3"]]})");
    // The delays catch the step back at different moments, from shortly after the tap to well
    // after the effects. Every round returns to "1", so the next one starts from the same place.
    for (const double seconds : {0.2, 0.5, 0.9, 3.0}) {
        Line();
        TapScreen();
        driver.Advance(seconds);
        EXPECT_EQ(Back(), "1") << seconds;
        EXPECT_EQ(Sky(), QColor("red")) << seconds;
    }
    Next();
    const QColor grey = Sky();
    // Blue without saturation is the mark of the flashback effect; the value above 0 rules out a
    // sky that is merely black.
    EXPECT_EQ(grey.saturation(), 0);
    EXPECT_GT(grey.value(), 0);
    EXPECT_EQ(Next(), "3");
    EXPECT_EQ(Back(), "2");
    // Coming back from "3" has to undo the two fades but keep the effect, which began before "2".
    EXPECT_EQ(Sky(), grey);
}

TEST_F(Scenery, AFadeDoesNotOutliveItsScene) {
    // Without a targetAlpha the fade goes to a full cover, and with no duration it is there at
    // once.
    Play(R"({"Main": [{"command": "FadeScreen", "duration": 0}]})");
    EXPECT_EQ(Cameras().FadeAlpha(), 1);
    LoadScene();
    driver.Advance(1);
    EXPECT_EQ(Cameras().FadeAlpha(), 0);

    // This scene brings a fade of its own, which takes about a second: halfway through, the cover
    // stands at 0.5.
    LoadScene([](Engine::Scene& scene) { scene.Add<FadeScene>(); });
    driver.Advance(0.5);
    EXPECT_NEAR(Cameras().FadeAlpha(), 0.5, 0.1) << "a scene that fades in by itself keeps its own pace";
}

TEST_F(Scenery, ASavedVariablePicksTheRoom) {
    constexpr auto episode = R"({"Main": [{"command": "SetBackground", "background": "room"}]})";
    Play(episode);
    Line();
    EXPECT_EQ(Sky(), QColor("red"));
    // Written straight into the record, as if an earlier episode had set it. Without the variable
    // the same background shows its red room.
    Record().variables.push_back({"Room", "1"});
    Play(episode);
    Line();
    EXPECT_EQ(Sky(), QColor("lime"));
}

TEST_F(Scenery, ACutSceneFitsTheHeroWaitsForItsTapAndEntersTheGallery) {
    // The body type decides which picture of the cut scene is shown: cyan for type 4.
    Record().currentType = 4;
    Play(R"({"Main": [{"command": "SetCutScene", "cutScene": "kiss"}, ["Author", "after"]]})");
    Line();
    EXPECT_EQ(Sky(), QColor("cyan"));
    // This tap comes before the reminder and must have no effect.
    TapScreen();
    ASSERT_TRUE(Appears("@reminder"));
    pilot.Tap("@like");
    EXPECT_EQ(Line(), "") << "neither an early tap nor one on a control dismisses it";
    EXPECT_EQ(Next(), "after");
    EXPECT_NE(Sky(), QColor("cyan"));
    const auto story = Stored<Data::StoryData>("StoryData/AB");
    ASSERT_EQ(story->cutScenes.size(), 1);
    // The gallery remembers the cut scene by its index, not by its name. The like was given while
    // the picture was still up.
    EXPECT_EQ(story->cutScenes[0].index, 3);
    EXPECT_TRUE(story->cutScenes[0].like);
    EXPECT_EQ(Next(), "");
}

TEST_F(Scenery, SteppingBackOutOfACutSceneGivesTheTapsBack) {
    Play(R"({"Main": [["Author", "1"], {"command": "SetCutScene", "cutScene": "kiss"}]})");
    Next();
    ASSERT_TRUE(Appears("@reminder"));
    EXPECT_EQ(Back(), "1");
    EXPECT_NE(Sky(), QColor("yellow"));
    EXPECT_FALSE(pilot.Sees("@reminder"));
    // The continue sign is back, so taps belong to the dialogue again.
    EXPECT_TRUE(pilot.Sees("@continue"));
}

TEST_F(Scenery, SpritesAreSortedPlacedAndTinted) {
    episodeObjects = Engine::ParseJson(R"([
        {"sprite": "art/hero/white", "height": 1, "color": "#00ff00", "sortingOrder": 1},
        {"sprite": "art/blue", "height": 2},
        {"position": [0, 1], "children": [{"sprite": "art/yellow", "height": 0.5, "position": [0, 1]}]},
        {"sprite": "art/cyan", "height": 5, "sortingLayer": "Foreground", "active": false}])");
    Play(R"({"Main": [{"command": "SetBackground", "background": "red"}]})");
    Line();
    // The white sprite takes on its tint, and its sorting order of 1 puts it over the blue one
    // that shares its centre.
    EXPECT_EQ(ColorAt(270, 480), QColor("lime"));
    // Below the middle, outside the sprite of height 1 but still inside the one of height 2.
    EXPECT_EQ(ColorAt(270, 620), QColor("blue"));
    // A child's position adds to its parent's: 1 + 1 puts yellow 2 units above the centre.
    EXPECT_EQ(ColorAt(270, 96), QColor("yellow"));
    // The inactive cyan sprite is high and in the foreground layer; were it drawn, it would hide
    // the red here.
    EXPECT_EQ(ColorAt(270, 900), QColor("red"));
}

TEST_F(Scenery, CameraCommandsArriveWhereTheyShould) {
    episodeObjects = Engine::ParseJson(R"([{"type": "View", "name": "Left", "position": [-1, 0], "viewSize": 1},
        {"type": "View", "name": "Right", "position": [3, 0], "viewSize": 2}])");
    Play(R"({"Main": [{"command": "StartSwipe", "viewA": "Left", "viewB": "Right"}, ["Author", "between"],
        {"command": "FadeToView", "targetView": "Right"}, {"command": "ShakeCamera", "waitUntilFinished": true},
        ["Author", "right"], {"command": "StartSwipe", "viewA": "Left", "viewB": "Left"}, ["Author", "left"]]})");
    EXPECT_EQ(Line(), "between");
    // The size lies a quarter of the way from 1 to 2, which goes with x = 0, a quarter of the way
    // from -1 to 3.
    EXPECT_FLOAT_EQ(Camera().orthographicSize, 1.25);
    EXPECT_EQ(Next(), "right");
    // A view among the episode's own objects has nothing in front of the dot, in contrast to
    // "Background.GG".
    EXPECT_EQ(Record().viewID, ".Right");
    EXPECT_EQ(Camera().Position().x(), 3);
    // The block waited for the shake, so no offset may be left on the camera.
    EXPECT_EQ(Camera().shake, QPointF());
    EXPECT_EQ(Cameras().FadeAlpha(), 0);
    EXPECT_EQ(Next(), "left");
    EXPECT_EQ(Camera().orthographicSize, 1);
}

TEST_F(Scenery, AViewWithoutAFadeOutIsCoveredAtOnceAndAMissingViewIsNone) {
    episodeObjects = Engine::ParseJson(R"([{"type": "View", "name": "Right", "position": [3, 0], "viewSize": 2}])");
    Play(R"({"Main": [{"command": "FadeToView", "targetView": "Right", "fadeOut": false, "duration": 2},
        ["Author", "right"], {"command": "MoveToView"}, ["Author", "moved"], {"command": "FadeToView"},
        ["Author", "faded"]]})");
    // Held by reference, so that the later checks see the view that is active then, or none.
    const QPointer<View>& activeView = Get<ISpeakerAnimator>().activeView;
    driver.Step();
    EXPECT_GT(Cameras().FadeAlpha(), 0.99) << "covered at once";
    EXPECT_EQ(Camera().Position().x(), 3);
    // Half of the 2 seconds, hence half of the cover.
    driver.Advance(1);
    EXPECT_NEAR(Cameras().FadeAlpha(), 0.5, 0.05) << "it clears over the whole duration";
    EXPECT_EQ(Line(), "right");
    EXPECT_EQ(activeView->Name(), "Right");
    // Neither command names a view. The active view is cleared and the camera stays at 3.
    for (const char* line : {"moved", "faded"}) {
        EXPECT_EQ(Next(), line);
        EXPECT_FALSE(activeView) << line;
        EXPECT_EQ(Camera().Position().x(), 3) << line;
    }
}

TEST_F(Scenery, AmbienceIsRecordedAndEffectsCanBeWaitedFor) {
    Play(R"({"Main": [{"command": "PlayAmbianceSound", "audioClip": "audio/sea"},
        {"command": "PlayRandomSound", "soundClip": ["audio/sea"], "waitUntilFinished": true}, ["Author", "1"],
        {"command": "StopAmbiance"}, {"command": "SetAudioPitch", "pitch": 2}, ["Author", "2"]]})");
    // Checked right after Play, without waiting for a line: the ambience is already recorded,
    // while the saved command is still 0 because the block waits for the effect's sound to end.
    EXPECT_EQ(Record().soundID, "sea");
    EXPECT_EQ(Record().savedCommand, 0);
    EXPECT_TRUE(Appears("1"));
    EXPECT_EQ(Next(), "2");
    EXPECT_EQ(Record().soundID, "");
    EXPECT_FALSE(Music().AmbianceSource().IsPlaying());
    EXPECT_EQ(Music().MusicSource().Pitch(), 2);
}

TEST_F(Scenery, MissingContentIsReportedAndPassedOver) {
    // Faulty commands stand in front of two lines that must still be spoken, even though one has
    // an unknown emotion and the other an unknown speaker. The clip audio/sea does exist, as the
    // test of ambience shows; it is missing from the story's music.
    Play(
        R"({"Main": [{"command": "SetBackground", "background": "moon"}, {"command": "SetCutScene", "cutScene": "moon"},
        {"command": "PlayMusic", "audioClip": "audio/sea"}, {"command": "PlayAmbianceSound", "audioClip": "audio/no"},
        {"command": "PlayRandomSound", "soundClip": []},
        {"command": "Say", "character": "Ann", "emotion": "glee", "storyText": "1"}, ["Nobody", "2"]]})");
    EXPECT_EQ(Line(), "1");
    EXPECT_EQ(Next(), "2");
    for (const char* problem : {"no background \"moon\"", "no cut scene \"moon\"", "add \"sea\" to \"music\"",
                                "no clip to play", "Ann has no emotion \"glee\"", "no character \"Nobody\""}) {
        EXPECT_TRUE(log.Contains(problem)) << problem;
    }
}

TEST_F(Scenery, MistakesInTheStoryFileAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("clothAssets": [{"id": 1}, {"id": 1}])", "clothAssets has the id 1 twice"},
        {R"("hairAssets": [{"id": 1}], "defaultHair": "1")", "defaultHair has \"1\""},
        {R"("backgroundAssets": ["moon"])", "no picture \"art/backgrounds/moon\""},
        {R"("defaultBackground": "moon")", "no background \"moon\""},
        {R"("cutSceneAssets": [{"name": "a", "index": 0, "sprite": "art/red", "objects": [{"type": "Cube"}]}])",
         "no type \"Cube\""},
    };
    for (const auto& [fields, problem] : cases) {
        StoryContext story;
        // The reader looks pictures up here. Story and findings are new for each case, so a
        // problem cannot carry over into the next one.
        story.Assets = assets;
        Findings findings;
        // Doubled braces come out as single ones, and {0} is replaced by the fields of the case.
        ReadStory(Engine::ParseJson(Engine::Format(R"({{"database": {{"storyID": "AB", {0}}}}})", fields)),
                  "story.json", Shell::GameStoryFormat(), story, findings);
        EXPECT_THAT(findings.problems.join('\n').toStdString(), HasSubstr(problem));
    }
}

} // namespace
