/*
 * Runs short scripts of stock commands on a scene with named objects and checks what they leave
 * behind. Run takes a script with one command to a line, Ends lets it go on, up to a number of
 * seconds if one is given, and tells whether it finished. Value then reads a variable and Object
 * an object of the scene, while the log holds the complaints. Tests of commands that take time
 * advance the clock in between and look at the halfway state as well.
 */
#include "engine/audio/Mixer.h"
#include "engine/world/Animator.h"
#include "story/controls/SceneControl.h"
#include "story/objects/SoundEmitter.h"
#include "story/stock/StockSignals.h"
#include "tests/shell/stock/StockTest.h"

#include <QCursor>
#include <QKeyEvent>
#include <QQuickWindow>

namespace {

using namespace testing;
using Engine::SpriteRenderer;
using Narrex::SoundEmitter;
using Stock = Tests::StockTest;

TEST_F(Stock, CommandsLeaveTheirResultInAVariable) {
    // A property command copies the property into the variable; with "getOrSet": "Set" the copy
    // goes the other way. F holds 0.25 when a script begins: setting Y from it makes V3 [1, 0.25,
    // 0], and setting A gives the colour an alpha of 0.25 * 255, about 64, which is the 40 at the
    // end of "#33669940".
    const struct {
        // Read after the script has ended, so a script may change it several times and its last
        // value counts.
        const char* variable;
        // Compared as text: an object appears under its name, no object as an empty text, and a
        // vector in brackets.
        const char* expected;
        // Some scripts rest on a rule of the scene. Lid's root is Shelf, so hanging Shelf under
        // Lid's parent would close a circle; it is refused and Shelf stays without a parent.
        // Moving Shelf also counts as a change of Lid.
        const char* script;
    } cases[]{
        {"F", "5", R"(Vector2Property "target": {"variable": "V2"}, "property": "Magnitude", "inOutVar": "F")"},
        {"V3", "[1, 0.25, 0]",
         R"(Vector3Property "target": {"variable": "V3"}, "property": "Y", "getOrSet": "Set", "inOutVar": "F")"},
        {"Color", "#33669940",
         R"(ColorProperty "target": {"variable": "Color"}, "property": "A", "getOrSet": "Set", "inOutVar": "F")"},
        {"N", "48", R"(TextureProperty "target": "art/red", "property": "Height", "inOutVar": "N")"},
        {"V3", "[0.5, 1, 0]", R"(TransformProperty "target": "Jar", "property": "Position", "inOutVar": "V3")"},
        {"V3", "[2, 2, 1]", R"(TransformProperty "target": "Lid", "property": "LossyScale", "inOutVar": "V3")"},
        {"Thing", "Shelf", R"(TransformProperty "target": "Lid", "property": "Root", "inOutVar": "Thing")"},
        {"V3", "[-0.5, -0.5, 0]",
         R"(TransformProperty "target": "Bell", "property": "Parent", "getOrSet": "Set", "inOutVar": "Place"
            TransformProperty "target": "Bell", "property": "LocalPosition", "inOutVar": "V3")"},
        {"Thing", "",
         R"(TransformProperty "target": "Lid", "property": "Parent", "inOutVar": "Place"
            TransformProperty "target": "Shelf", "property": "Parent", "getOrSet": "Set", "inOutVar": "Place"
            TransformProperty "target": "Shelf", "property": "Parent", "inOutVar": "Thing")"},
        {"Flag", "True",
         R"(TransformProperty "target": "Lid", "property": "HasChanged", "getOrSet": "Set", "inOutVar": "Flag"
            TransformProperty "target": "Shelf", "property": "Position", "getOrSet": "Set", "inOutVar": "V3"
            TransformProperty "target": "Lid", "property": "HasChanged", "inOutVar": "Flag")"},
        {"Body", "Cart", R"(ColliderProperty "target": "Hull", "property": "Body", "inOutVar": "Body")"},
        {"Text", "On",
         R"(SetAnimBool "animator": {"variable": "Mover"}, "parameterName": "Power", "value": true
            WaitFrames "frameCount": 2
            AnimatorProperty "target": "Lamp", "property": "State", "inOutVar": "Text")"},
        {"Text", "Off",
         R"(SetAnimFloat "animator": "Lamp", "parameterName": "Power", "value": 0.5
            SetAnimTrigger "animator": "Lamp", "parameterName": "Strike"
            ResetAnimTrigger "animator": "Lamp", "parameterName": "Strike"
            WaitFrames "frameCount": 2
            AnimatorProperty "target": "Lamp", "property": "State", "inOutVar": "Text")"},
        {"F", "0.75",
         R"(FloatPicker "firstMaterial": "Glass", "secondMaterial": "Brass", "propertyName": "Shine", "firstFloat": 0.5, "secondFloat": 0.75
            InvokeMethod "targetObject": "Brass", "targetMethod": "Material.GetFloat", "methodParameters": ["Shine"], "saveReturnValue": true, "returnValueVariableKey": "F")"},
        {"N", "2",
         R"(InvokeEvent "invokeType": "DynamicString", "stringEvent": [{"targetObject": "Bag", "targetMethod": "Collection.Add"}], "delay": 1
            InvokeEvent "invokeType": "DynamicString", "stringEvent": [{"targetObject": "Bag", "targetMethod": "Collection.Add"}], "delay": 3
            Wait "duration": 2
            CollectionProperty "target": "Bag", "property": "Count", "inOutVar": "N")"},
        {"Flag", "True",
         R"(SetToggleState "toggle": "Switch", "value": true
            GetToggleState "toggle": "Switch", "toggleState": "Flag")"},
        {"N", "-1",
         R"(NarrexPriorityDecrease
            NarrexPriorityCount "outVar": "N")"},
        {"N", "7",
         R"(SetActive "targetObject": {"variable": "Thing"}, "activeState": false
            SetVariable "variable": "N", "value": 7, "hide": true)"},
    };
    // Timing decides some results. Two events add to Bag after 1 and 3 seconds, but the count is
    // taken after 2, so it includes the first alone. A trigger that is reset before any frame
    // passes does not switch the lamp on. A priority may fall below zero, hence -1.
    for (const auto& [variable, expected, script] : cases) {
        Run(script);
        // Checked before the value, because a script that hangs would leave a result from halfway.
        EXPECT_TRUE(Ends()) << script;
        EXPECT_EQ(Value(variable), expected) << script;
    }
    // Covers the whole table: a row may not reach its value and log an error on the way.
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Stock, AFailureIsLoggedAndOnlyAThrowStopsTheBlock) {
    // Failing commands come one after another to show that the block carries on after them. The
    // language is switched before the first DebugLog, whose {$Hi} therefore comes out in Russian.
    Run(R"(TransformProperty "target": "Jar", "property": "ChildCount", "getOrSet": "Set", "inOutVar": "N"
           TransformProperty "target": "Jar", "property": "Position", "inOutVar": "N"
           InvokeMethod "targetObject": "Bag", "targetMethod": "Collection.Get", "methodParameters": [5]
           InvokeMethod "targetObject": "Jar", "targetMethod": "Collection.Clear"
           SetLanguage "languageCode": "ru"
           DebugLog "logType": "Error", "logMessage": "{$Hi} {$Text}"
           ThrowException "message": "stop"
           DebugLog "logType": "Error", "logMessage": "too far")");
    EXPECT_TRUE(Ends());
    // Looked for in the log as a whole, because this complaint is not among the errors listed
    // below.
    EXPECT_TRUE(log.Contains("Unsupported get or set attempted"));
    // The inner lambda captures by copy, since the matcher is used after this call has returned.
    const auto endsWith = [](const char* text) {
        return Truly([=](const QString& line) { return line.endsWith(text); });
    };
    // The list fixes both order and number. In "#6" the commands are counted from 0, so
    // ThrowException is the seventh; "too far" is absent because the block stopped there.
    EXPECT_THAT(log.Errors(),
                ElementsAre(endsWith("type that is needed"), "Error: \"Bag\" has no item 5",
                            endsWith("has this method"), "Привет word", endsWith("AB_1_1:Main.ThrowException#6 stop")));
}

TEST_F(Stock, AnEpisodeReachesOnlyListedMethodsAndWebAddresses) {
    // A file address and a method that is not on the list come first, and the web address after
    // them shows that the refusals do not stop the block.
    Run(R"(OpenURL "url": "file:///bin/sh"
           InvokeMethod "targetObject": "Jar", "targetMethod": "deleteLater"
           OpenURL "url": "https://example.com/")");
    EXPECT_TRUE(Ends());
    EXPECT_THAT(apps.opened, ElementsAre("https://example.com/"));
    EXPECT_EQ(log.Errors().filter("AB_1_1.json").size(), 2) << "the check of the file names both";
}

TEST_F(Stock, SpriteCommandsChangeTheirTargets) {
    // The order matters for the two ShowSprite commands: the first hides Jar and what hangs below
    // it, the second brings back Jar alone. The fade stands last because the block waits for it.
    Run(R"(SetSprite "spriteRenderers": ["Jar", "Bell"], "sprite": "art/cyan"
           SetSpriteOrder "targetSprites": ["Lid"], "orderInLayer": 4
           SetSortingLayer "targetObject": "Shelf", "sortingLayer": "Overlay"
           ShowSprite "spriteRenderer": "Jar", "visible": false, "affectChildren": true
           ShowSprite "spriteRenderer": "Jar", "visible": true
           SetMouseCursor "cursorTexture": "art/red", "hotSpot": [3, 5]
           FadeSprite "spriteRenderer": "Bell", "targetColor": "#000000", "duration": 2)");
    const auto& lid = Object<SpriteRenderer>("Lid");
    EXPECT_EQ(Object<SpriteRenderer>("Bell").sprite.name, "cyan");
    // The layer was set on Shelf and reaches Lid below it; the order 4 was set on Lid itself.
    EXPECT_EQ(lid.SortingKey(), std::pair(2, 4));
    // Still hidden, because the second ShowSprite did not touch the children.
    EXPECT_EQ(lid.color.alpha(), 0);
    EXPECT_EQ(Object<SpriteRenderer>("Jar").color.alpha(), 255);
    EXPECT_EQ(Ui::GameWindow::Current().Window().cursor().hotSpot(), QPoint(3, 5));

    EXPECT_FALSE(Ends(1));
    // After 1 of the 2 seconds red is halfway from 1 to 0.
    EXPECT_NEAR(Object<SpriteRenderer>("Bell").color.redF(), 0.5, 0.05);
    // Takes the target away while the fade is running.
    Object("Bell").Destroy();
    EXPECT_TRUE(Ends(0.2)) << "a fade that cannot finish must not hold the story";
}

TEST_F(Stock, ATriggerIsUsedOnceAndAStateShowsItsFrames) {
    Run(R"(SetAnimTrigger "animator": "Lamp", "parameterName": "Strike")");
    auto& lamp = Object<Engine::Animator>("Lamp");
    QStringList shown;
    // Samples 0.4 seconds apart follow the frames. The last two are alike: the trigger has been
    // used up and does not start them over.
    for (int step = 0; step < 4; ++step) {
        driver.Advance(0.4);
        shown.append(lamp.sprite.name);
    }
    EXPECT_THAT(shown, ElementsAre("yellow", "cyan", "blue", "blue"));

    // Enters the state at 0.75 rather than at its start, so the picture is already cyan instead of
    // yellow.
    Run(R"(PlayAnimState "animator": "Lamp", "stateName": "Flash", "time": 0.75)");
    EXPECT_EQ(Object<Engine::Animator>("Lamp").sprite.name, "cyan");
}

TEST_F(Stock, AnAnimatorInTheBackgroundFollowsItsNumber) {
    // The wait gives the test time to hang the lamp below the background before the last command
    // looks for it there.
    Run(R"(SetBackground "background": "red"
           Wait "duration": 5
           SetBackgroundAnimInteger "animator": "Dimmer", "value": 1)");
    // Has to stay below the 5 seconds of the wait, or the command would run before the lamp has
    // moved.
    driver.Advance(4);
    Object("Lamp").SetParent(Object("Background.red"));
    EXPECT_TRUE(Ends());
    // One more step lets the animator act on its new number.
    driver.Step();
    EXPECT_EQ(Object<Engine::Animator>("Lamp").StateName(), "On");
}

TEST_F(Stock, ACopyTakesAfterItsSourceAndMayOutliveTheScene) {
    // Lid gets a new picture before Jar is copied; the copy must have the picture of that moment,
    // not the one from the scene file.
    Run(R"(SetSprite "spriteRenderers": ["Lid"], "sprite": "art/cyan"
           SpawnObject "sourceObject": "Jar", "parentTransform": "Bell", "spawnPosition": [0, 2, 0], "newlySpawnedObject": {"variable": "Thing"}
           DestroyOnLoad "target": {"variable": "Thing"})");
    // A QPointer becomes null when its object is destroyed, so both can still be asked after the
    // scene has gone.
    const QPointer copy = &Object<SpriteRenderer>(Value("Thing"));
    const QPointer source = &Object("Jar");
    // The spawn position counts from the parent, Bell, so [0, 2, 0] ends up at x = -1.
    EXPECT_EQ(copy->Position(), QVector3D(-1, 2, 0));
    EXPECT_EQ(copy->FindAll<SpriteRenderer>().back()->sprite.name, "cyan");

    // Whatever its name suggests, DestroyOnLoad as written above lets the copy live on through
    // this change of scene.
    LoadScene();
    EXPECT_FALSE(source);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsEnabled());
    // Bell went with the old scene, yet the copy keeps its place in the world.
    EXPECT_EQ(copy->Position(), QVector3D(-1, 2, 0));
}

TEST_F(Stock, AVariableForgetsADestroyedCopyInsteadOfTakingItsTwin) {
    // Both copies have the same name, and the variable holds the second. The two frames let its
    // destruction take effect; a variable that then searched by name would find the first copy and
    // switch it off.
    Run(R"(SpawnObject "sourceObject": "Jar"
           SpawnObject "sourceObject": "Jar", "newlySpawnedObject": {"variable": "Thing"}
           InvokeMethod "targetObject": {"variable": "Thing"}, "targetMethod": "Object.Destroy"
           WaitFrames "frameCount": 2
           SetActive "targetObject": {"variable": "Thing"}, "activeState": false)");
    EXPECT_TRUE(Ends());
    EXPECT_TRUE(Object("Jar (copy)").IsEnabled());
}

TEST_F(Stock, AGlobalVariableFindsItsObjectInTheNextScene) {
    // The value is the name of an object, which has to be looked up afresh in each scene. It must
    // be added before Run for the episode to know it.
    episodeVariables.push_back({{"key", "Kept"}, {"type", "SceneObject"}, {"scope", "Global"}, {"value", "Jar"}});
    // The second round would leave its Jar enabled if the variable still held on to the one from
    // the first.
    for (int scene = 0; scene < 2; ++scene) {
        Run(R"(SetActive "targetObject": {"variable": "Kept"}, "activeState": false)");
        EXPECT_FALSE(Object("Jar").IsEnabled());
    }
}

TEST_F(Stock, SourcesOfOneTagTakeTurnsAndFadeEvenly) {
    // Starting Wind silences Rain, which has the same tag. Wind then rises from 0 to 0.8 in 2
    // seconds, and the pause after it takes 1 second more.
    Run(R"(ControlAudio "display": "PlayLoop", "audioSource": "Rain"
           ControlAudio "display": "PlayLoop", "audioSource": "Wind", "startVolume": 0, "endVolume": 0.8, "fadeDuration": 2, "waitUntilFinished": true
           ControlAudio "display": "PauseLoop", "audioSource": "Wind", "endVolume": 0.8, "fadeDuration": 1, "waitUntilFinished": true)");
    auto& wind = Object<SoundEmitter>("Wind");
    driver.Advance(0.5);
    EXPECT_FALSE(Object<SoundEmitter>("Rain").IsPlaying());
    // A quarter of the 2 seconds gives a quarter of 0.8.
    EXPECT_NEAR(wind.settings.volume, 0.2, 0.02);
    // Now at 2.5 seconds, in the middle of the fade towards the pause: the source goes on playing
    // until that fade is over.
    driver.Advance(2);
    EXPECT_TRUE(wind.IsPlaying());
    EXPECT_TRUE(Ends(1));
    EXPECT_FALSE(wind.IsPlaying());
    // The fade leaves the source at its full volume and not at silence.
    EXPECT_EQ(wind.settings.volume, 0.8);
}

TEST_F(Stock, TheBlockMayWaitForASoundToEnd) {
    for (
        const char* script : {
            R"(ControlAudio "display": "PlayOnce", "audioSource": "Rain", "waitUntilFinished": true)",
            R"(InvokeMethod "targetObject": "Rain", "targetMethod": "AudioSource.PlayToEnd", "callMode": "WaitUntilFinished")",
        }) {
        Run(script);
        // Far enough for the sound to start, but not to end.
        driver.Step(2);
        // Both must hold at the same moment, or the block would not be waiting for this sound.
        EXPECT_TRUE(Chart().HasExecutingBlocks() && Object<SoundEmitter>("Rain").IsPlaying()) << script;
        EXPECT_TRUE(Ends()) << script;
        EXPECT_FALSE(Object<SoundEmitter>("Rain").IsPlaying()) << script;
    }
}

TEST_F(Stock, ASynthesisedSoundHasItsPitch) {
    Run(R"(PlaySynthSound "SettingsString": "wave=Square, frequency=100 sustain=1", "waitDuration": 1)");
    // Half a second of sound, in which a wave of 100 cycles a second goes round 50 times.
    std::vector<Engine::StereoFrame> output(Engine::SampleRate / 2);
    Engine::Mixer::Current().Mix(output);
    int falls = 0;
    for (std::size_t index = 1; index < output.size(); ++index) {
        // A cycle passes from above zero to zero or below once, so counting these steps counts the
        // cycles. One more or less may fall on the edge of the buffer.
        falls += output[index - 1].left > 0 && output[index].left <= 0;
    }
    EXPECT_NEAR(falls, 50, 1);
    // Mixing does not move the story's clock: the wait of 1 second is still on after 0.9 and over
    // after 0.2 more.
    EXPECT_FALSE(Ends(0.9));
    EXPECT_TRUE(Ends(0.2));

    // A number far outside the range is reported, and the block ends all the same instead of
    // waiting.
    Run(R"(PlaySynthSound "SettingsString": "sustain=1e9")");
    EXPECT_TRUE(Ends());
    EXPECT_TRUE(log.Contains("give \"sustain\" a number from 0 to 10"));
}

TEST_F(Stock, ControlsFollowTheirCommands) {
    Run(R"(SetSliderValue "slider": "Dial", "value": 25
           SetUIImage "images": ["Frame"], "sprite": "art/cyan"
           SetInteractable "targetObjects": ["Go", "Jar"], "interactableState": false)");
    driver.Advance(0.5);
    const auto& dial = Object<Narrex::SceneControl>("Dial").Face;
    // The 25 asked for is cut down to 10, the top of the dial.
    EXPECT_EQ(dial.value, 10);
    EXPECT_EQ(ColorAt(270, 864), QColor("cyan"));
    EXPECT_THAT(pilot.Controls(), AllOf(Contains("Dial"), Not(Contains("Go"))));
    pilot.Tap("@Dial");
    // A tap by name lands in the middle of the control, which is halfway from 0 to 10.
    EXPECT_NEAR(dial.value, 5, 0.1);
}

TEST_F(Stock, InputCommandsReadKeysAndThePointer) {
    // Loaded once and then started several times, so that keys and pointer keep their state from
    // one start to the next.
    Load((R"({"Main": )" + Commands(R"(
        GetKey "keyCode": "Right", "keyCodeNameNegative": "Left", "outValue": "N"
        GetAxis "axisName": "Horizontal", "outValue": {"variable": "F"}
        GetMousePosition "viewPosition": "V2", "worldPosition": "V3")") +
          '}')
             .toUtf8());
    pilot.TapAt({405, 240});
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, {});
    QCoreApplication::sendEvent(&Ui::GameWindow::Current().Window(), &left);
    Start();
    // The axis does not jump to -1 but moves at about 3 a second, so after 0.2 seconds it stands
    // near -0.6. The second start reads it there.
    driver.Advance(0.2);
    Start();
    EXPECT_EQ(Value("N"), "-1");
    EXPECT_NEAR(Value("F").toDouble(), -0.6, 0.06);
    // The pointer is at 405 of 540 across and 240 of 960 down. Height is counted from the bottom,
    // so both shares are 0.75.
    EXPECT_EQ(Value("V2"), "[0.75, 0.75]");
    // The camera sees 5 units of height and 2.8125 of width. A quarter of each away from the
    // centre gives 1.25 and 0.703125.
    EXPECT_EQ(Value("V3"), "[0.703125, 1.25, 0]");

    // Left is still held when Right goes down, and the two cancel to 0; letting go of Left then
    // leaves 1.
    for (const auto& [type, key, expected] :
         {std::tuple{QEvent::KeyPress, Qt::Key_Right, "0"}, std::tuple{QEvent::KeyRelease, Qt::Key_Left, "1"}}) {
        QKeyEvent event(type, key, {});
        QCoreApplication::sendEvent(&Ui::GameWindow::Current().Window(), &event);
        Start();
        EXPECT_EQ(Value("N"), expected);
    }
}

TEST_F(Stock, PrioritySignalsComeInOrder) {
    QStringList heard;
    auto& priority = Engine::AppState<Narrex::PrioritySignals>();
    priority.OnStart.Subscribe(owner, [&] { heard.append("start"); });
    priority.OnEnd.Subscribe(owner, [&] { heard.append("end"); });
    priority.OnChange.Subscribe(owner, [&](int from, int to) { heard.append(Engine::Format("{0}>{1}", from, to)); });
    // The first reset finds the count at 0 and says nothing. A start comes before the change that
    // leaves 0, an end after the change that returns to it. The second increase in a row is a
    // change without a start, and the last reset goes from 2 to 0 in one step.
    Run("NarrexPriorityReset\nNarrexPriorityIncrease\nNarrexPriorityDecrease\n"
        "NarrexPriorityIncrease\nNarrexPriorityIncrease\nNarrexPriorityReset");
    EXPECT_EQ(heard.join(' '), "start 0>1 1>0 end start 0>1 1>2 2>0 end");
}

TEST_F(Stock, TheEpisodeChoosesItsWardrobeCategories) {
    // The command sets the four categories together: race and hair are not mentioned and so become
    // false, and "activeJewelry" is what ends up in activeAccessory.
    Run(R"(SetActiveAccessory "activeCloth": true, "activeJewelry": true)");
    EXPECT_THAT((std::array{Record().activeRace, Record().activeCloth, Record().activeHair, Record().activeAccessory}),
                ElementsAre(false, true, false, true));
}

} // namespace
