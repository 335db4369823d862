/*
 * Loads scripts whose last block starts on an event, raises the event through the game loop, the
 * scene or the input, and mostly counts the starts by N, which the block raises by 1. Other tests
 * let commands send messages, stop blocks, call another flowchart and wait, and check what runs
 * after them.
 */
#include "story/handlers/InputHandlers.h"
#include "story/handlers/SceneHandlers.h"
#include "tests/support/FlowchartTest.h"
#include "ui/window/Input.h"

#include <QKeyEvent>

namespace {

using namespace Narrex;
using testing::ElementsAre;

struct Toggle : Engine::SceneObject, ToggleEvents {
    Toggle() : SceneObject("Lamp") {}
};

class Flow : public Tests::FlowchartTest {
protected:
    /// The handler belongs to the last block.
    void LoadWithHandler(const QString& script, const char* handler) {
        Json episode = Episode(script);
        episode["blocks"].back()["handler"] = Engine::ParseJson(handler);
        // The names in a handler are checked against what is declared, so Lamp must be known
        // before the episode is read.
        story.Declare("object", "Lamp");
        Load(episode, [&](Engine::Scene& scene) { toggle = &scene.Add<Toggle>(); });
        EXPECT_THAT(findings.problems, testing::IsEmpty());
    }

    Toggle* toggle = nullptr;
};

TEST_F(Flow, GameStartedWaitsForItsFrames) {
    LoadWithHandler("M: add 1", R"({"type": "GameStarted"})");
    EXPECT_EQ(N(), 1);
    LoadWithHandler("M: add 1", R"({"type": "GameStarted", "waitForFrames": 3})");
    // Loading runs the first of the three frames, so N is still 0 after the second and becomes 1
    // in the third.
    driver.Step();
    EXPECT_EQ(N(), 0);
    driver.Step();
    EXPECT_EQ(N(), 1);
}

TEST_F(Flow, HandlersHearTheirMoments) {
    LoadWithHandler("M: add 1", R"({"type": "FlowchartEnabled"})");
    flowchart->SetActive(false);
    flowchart->SetActive(true);
    EXPECT_EQ(N(), 1);
    driver.Step();
    EXPECT_EQ(N(), 2);

    LoadWithHandler("M: add 1", R"({"type": "UpdateTick", "FireOn": ["Frame", "AfterFrame"]})");
    driver.Step(2);
    // Three frames, one from the load and two from here, with two starts in each.
    EXPECT_EQ(N(), 6);

    LoadWithHandler("M: add 1", R"({"type": "ApplicationState", "FireOn": ["Resume"]})");
    runtime->Loop().SetPaused(true);
    runtime->Loop().SetPaused(false);
    EXPECT_EQ(N(), 1);

    LoadWithHandler("M: say {$Flag}", R"({"type": "ToggleChanged", "targetToggle": "Lamp", "toggleState": "Flag"})");
    toggle->OnValueChanged.Raise(true);
    EXPECT_EQ(Line(), "True");

    LoadWithHandler("M: add 1", R"({"type": "KeyPressed", "keyCode": "Space", "keyPressType": "KeyRepeat"})");
    QObject& input = Ui::Input::Current();
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Space, {});
        // The event goes straight to the input's filter, without a window. The held key starts the
        // block in each of three frames; after the release three more frames add nothing.
        input.eventFilter(nullptr, &key);
        driver.Step(3);
    }
    EXPECT_EQ(N(), 3);

    // Nothing in the game loads a save point by key, so only a call reaches this one.
    LoadWithHandler("M: add 1", R"({"type": "SavePointLoaded", "savePointKeys": ["Dock", "Pier"]})");
    auto& savePointLoaded = dynamic_cast<SavePointLoaded&>(*Block("M").GetEventHandler());
    // Keys heed case, so "pier" does not match "Pier".
    savePointLoaded.OnSavePointLoaded("pier");
    driver.Step();
    EXPECT_EQ(N(), 0);
    savePointLoaded.OnSavePointLoaded("Pier");
    driver.Step();
    EXPECT_EQ(N(), 1);
}

TEST_F(Flow, AMessageStartsItsBlockOnTheWayForwardOnly) {
    LoadWithHandler(R"(M: say a | SendMessage {"message": "other"} | SendMessage {"message": "bell"}
        | SendMessage {"message": "bell", "messageTarget": "AllFlowcharts"} | say b{$N} || O: add 1)",
                    R"({"type": "MessageReceived", "message": "bell"})");
    Start();
    // The bell, sent twice, raises N to 2, and "other" starts nothing. Stepping back past the
    // sends neither raises nor lowers N.
    EXPECT_EQ(Walk("><"), "a b2 a");
    EXPECT_EQ(N(), 2);
}

TEST_F(Flow, BlocksAreStoppedByNameOrAllAtOnce) {
    Play(R"(M: call A Continue | call B Continue | StopBlock {"blockName": "A"} | say a
        | StopFlowchart {"stopParentFlowchart": true} | say x || A: Wait {"duration": 99} || B: Wait {"duration": 99})");
    // A has been stopped by name, while M waits at its line and B in its Wait. The tap then lets
    // StopFlowchart end M before x.
    EXPECT_THAT(flowchart->GetExecutingBlocks(), ElementsAre(&Block("M"), &Block("B")));
    EXPECT_EQ(Walk(">"), "a -");
}

TEST_F(Flow, SaveThenStopCountsAsAChoice) {
    Play("M: call Cave SaveThenStop | say x || Cave: say c");
    EXPECT_EQ(Walk(">"), "c -");
    EXPECT_TRUE(Data::Player::GotFork(0, 0, "Cave"));
}

TEST_F(Flow, ACallReachesAnotherFlowchart) {
    story.Declare("flowchart", "Side");
    // Side goes into the same scene and is read before the story starts, so that the call can find
    // it and its block by name.
    Load(Episode(R"(M: Call {"targetFlowchart": "Side", "targetBlock": "S", "callMode": "WaitUntilFinished"} | say z)"),
         [&](Engine::Scene& scene) {
             ReadEpisode(Episode("S: say side"), "Side.json", format, story, scene.Add<Flowchart>("Side"), findings);
         });
    Start();
    EXPECT_EQ(Walk(">"), "side z");
}

TEST_F(Flow, WaitsTakeTheirTime) {
    Play(R"(M: WaitFrames {"frameCount": 0} | add 1 | WaitFrames {"frameCount": 3} | add 1
        | SetVariable {"variable": "F", "value": 2} | Wait {"duration": {"variable": "F"}} | Quit)");
    bool quit = false;
    runtime->Loop().OnQuitRequested.Subscribe(owner, [&] { quit = true; });
    driver.Step(3);
    EXPECT_EQ(N(), 1);
    driver.Step();
    EXPECT_EQ(N(), 2);
    // F is 2, so the Wait must end between 1.9 and 2.1 seconds.
    driver.Advance(1.9);
    EXPECT_FALSE(quit);
    driver.Advance(0.2);
    EXPECT_TRUE(quit);
}

} // namespace
