/*
 * Checks that events in the scene start the blocks whose handlers wait for them, and no others.
 * Listen loads the stock scene and attaches a second flowchart with one block, "Heard", that has
 * the handler under test. A test then moves, taps or destroys objects, and Runs steps the game and
 * returns how often that block has been executed. The script given to Listen sits in the usual
 * chart's Main block and runs when the test calls Start.
 */
#include "engine/world/Collider.h"
#include "shell/composition/GameStoryFormat.h"
#include "story/format/StoryLoader.h"
#include "tests/shell/stock/StockTest.h"

namespace {

using namespace testing;

class SceneHandler : public Tests::StockTest {
protected:
    /// A scene with a flowchart whose block has this handler. "Main" of the usual one holds `script`.
    void Listen(const char* handler, const QString& script = {}) {
        // The listener gets the same variables as the main chart, so a handler can name one of
        // them to store what it met.
        const Json episode{
            {"variables", episodeVariables},
            {"blocks", Json::array({{{"id", 1}, {"name", "Heard"}, {"handler", Engine::ParseJson(handler)}}})}};
        Load((R"({"Main": )" + Commands(script) + '}').toUtf8());
        auto listener = std::make_unique<Narrex::Flowchart>("Listener", nullptr, nullptr, nullptr);
        Narrex::Findings findings;
        Narrex::ReadEpisode(episode, "Listener.json", Shell::GameStoryFormat(), Chart().Story, *listener, findings);
        EXPECT_THAT(findings.problems, IsEmpty());
        // The scene takes ownership, and the pointer kept here is a plain view of it. Each Listen
        // replaces the pointer.
        _listener = &Chart().Parent()->Attach(std::move(listener));
        driver.Step(3);
    }

    // Steps three frames before it reads the count, so an event caused just before has time to
    // arrive. The count is a running total since Listen, and each call moves the game on.
    std::int64_t Runs() {
        driver.Step(3);
        return _listener->FindBlock("Heard")->GetExecutionCount();
    }

    Narrex::Variable& Heard(const QString& key) { return *_listener->GetVariable(key); }

    static constexpr QPointF OnBell{78, 480};

private:
    Narrex::Flowchart* _listener = nullptr;
};

TEST_F(SceneHandler, AContactStartsOnlyItsOwnKindOfHandler) {
    const struct {
        const char* handler;
        const char* variable;
        const char* met;
    } cases[]{
        {R"({"type": "Collision", "target": "Cart", "FireOn": ["Enter"], "variable": "Bump"})", "Bump", "Wall"},
        {R"({"type": "Trigger", "target": "Cart", "FireOn": ["Exit"], "variable": "Solid"})", "Solid", "Gate"},
        {R"({"type": "Collision2D", "target": "Raft", "FireOn": ["Enter"], "variable": "Bump2D"})", "Bump2D", "Bank"},
        {R"({"type": "Trigger2D", "target": "Raft", "FireOn": ["Enter"], "variable": "Flat"})", "Flat", "Ford"},
        {R"({"type": "CharacterControllerCollide", "target": "Walker", "FireOn": ["Enter"], "variable": "Hit", "tagFilter": ["Stone"]})",
         "Hit", "Wall"},
        {R"({"type": "Particle", "target": "Sparks", "FireOn": ["Enter"], "variable": "Thing", "tagFilter": ["Vehicle"]})",
         "Thing", "Hull"},
    };
    for (const auto& [handler, variable, met] : cases) {
        Listen(handler);
        // The handler's own target is the object that moves.
        Engine::WorldObject& mover = Object(Engine::TextOf(Engine::ParseJson(handler), "target"));
        // Each mover visits all six places, though just one of them suits its handler; a total of
        // one run shows that the others were passed over. An Exit is heard when the mover goes on,
        // as from Gate to Bank.
        for (const char* place : {"Wall", "Gate", "Bank", "Ford", "Cart", "Shelf"}) {
            mover.SetPosition(Object(place).Position() - QVector3D(0.75, 0, 0));
            driver.Step(3);
        }
        EXPECT_EQ(Runs(), 1) << handler;
        EXPECT_EQ(Heard(variable).ToString(), met) << handler;
    }
}

TEST_F(SceneHandler, AContactLastsUntilItsColliderIsSwitchedOff) {
    Listen(R"({"type": "Collision", "target": "Wall", "FireOn": ["Stay"], "variable": "Bump"})",
           R"(SetCollider "targetTag": "Vehicle", "activeState": false)");
    Object("Cart").SetPosition({19.25, 0, 0});
    // Stay fires repeatedly while the two touch, hence more than one run in three frames.
    EXPECT_GT(Runs(), 1);
    const auto contact = std::any_cast<Engine::Contact>(Heard("Bump").GetValue());
    // The point lies 0.375 to the right of the Cart's position, and the normal points the same
    // way, along x.
    EXPECT_EQ(contact.point, QVector3D(19.625, 0, 0));
    EXPECT_EQ(contact.normal, QVector3D(1, 0, 0));
    EXPECT_EQ(contact.relativeVelocity, QVector3D(2, 0, 0));

    Start();
    // These first three frames let the script switch the collider off. After that the count must
    // stand still.
    const std::int64_t runs = Runs();
    EXPECT_EQ(Runs(), runs);
}

TEST_F(SceneHandler, ASpriteIsClickedOnlyWhereItIsAndWhileItMayBe) {
    Listen(R"({"type": "ObjectClicked", "clickableObject": "Bell"})",
           R"(SetClickable2D "targetClickable2D": "Bell", "activeState": false)");
    // Sixty units beside the Bell's position is already off the sprite.
    pilot.TapAt(OnBell + QPointF(60, 0));
    EXPECT_EQ(Runs(), 0);
    pilot.TapAt(OnBell);
    EXPECT_EQ(Runs(), 1);

    Object("Go").SetPosition(Object("Bell").Position());
    // A frame has to pass with the button in its new place before the tap.
    driver.Step();
    pilot.TapAt(OnBell);
    EXPECT_EQ(Runs(), 1) << "a control covers it";

    // With the button still in the way, the last check would pass even if SetClickable2D did
    // nothing.
    Object("Go").SetActive(false);
    Start();
    pilot.TapAt(OnBell);
    EXPECT_EQ(Runs(), 1);
}

TEST_F(SceneHandler, EachHearsItsOwnMomentOnce) {
    const struct {
        const char* handler;
        std::function<void()> cause;
    } cases[]{
        {R"({"type": "ButtonClicked", "targetButton": "Go"})", [&] { pilot.Tap("Go on"); }},
        {R"({"type": "ToggleChanged", "targetToggle": "Switch"})", [&] { pilot.Tap("Lights"); }},
        {R"({"type": "EndEdit", "targetInputField": "Field"})",
         [&] {
             pilot.Tap("@Field");
             pilot.Type("tide");
             pilot.Key("Return");
         }},
        {R"({"type": "Mouse", "target": "Bell", "FireOn": ["Click"]})",
         [&] {
             // A press that is released elsewhere is no click, so the drag and the tap together
             // make one run.
             pilot.Drag(OnBell, {270, 100});
             pilot.TapAt(OnBell);
         }},
        {R"({"type": "Mouse", "target": "Bell", "FireOn": ["Exit"]})", [&] { pilot.Drag(OnBell, {270, 100}); }},
        {R"({"type": "Render", "target": "Shelf", "FireOn": ["BecameInvisible"]})",
         [&] { Object("Shelf").SetPosition({9, 0, 0}); }},
        {R"({"type": "TransformChanged", "target": "Shelf", "FireOn": ["ChildrenChanged"]})",
         [&] { Object("Jar").Destroy(); }},
        {R"({"type": "TransformChanged", "target": "Lid", "FireOn": ["ParentChanged"]})",
         [&] { Object("Lid").SetParent(Object("Bell")); }},
    };
    // The causes look their objects up when they are called, after Listen has loaded the scene
    // they belong to. The check for zero beforehand shows that loading alone starts nothing.
    for (const auto& [handler, cause] : cases) {
        Listen(handler);
        EXPECT_EQ(Runs(), 0) << handler;
        cause();
        EXPECT_EQ(Runs(), 1) << handler;
    }
}

TEST_F(SceneHandler, AnAnimatorIsHeardEachFrameForTheChosenLayer) {
    Listen(R"({"type": "AnimatorState", "target": "Lamp", "FireOn": ["IK"], "IKLayer": 1})");
    // Layer 1 is never reported for the Lamp, so nothing runs.
    EXPECT_EQ(Runs(), 0);
    Listen(R"({"type": "AnimatorState", "target": "Lamp", "FireOn": ["IK"], "IKLayer": 0})");
    const std::int64_t runs = Runs();
    // One run for each of the three frames that Runs steps. The first total is not fixed, since
    // Listen has stepped frames as well.
    EXPECT_EQ(Runs(), runs + 3);
}

} // namespace
