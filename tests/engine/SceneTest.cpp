/*
 * Follows scene objects from creation to destruction, and scenes from loading to quitting. A Probe
 * writes each callback into a list owned by the test, which must outlive the object; frames
 * advance only when the driver steps.
 */
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using SceneTest = Tests::EngineTest;

class Probe : public SceneObject {
public:
    explicit Probe(QStringList& trace) : _trace(trace) {}

private:
    void OnCreated() override { _trace << "created"; }
    void OnEnabled() override { _trace << "enabled"; }
    void OnFirstFrame() override { _trace << "first"; }
    void OnFrame() override { _trace << "frame"; }
    void OnAfterFrame() override { _trace << "after"; }
    void OnDisabled() override { _trace << "disabled"; }
    void OnDestroyed() override { _trace << "destroyed"; }

    QStringList& _trace;
};

TEST_F(SceneTest, AnObjectLivesOutItsLastFrame) {
    QStringList trace;
    // QPointer turns null once the object is deleted, so it can be asked after the destruction.
    const QPointer probe = &Project().Add<Probe>(trace);
    driver.Step();
    probe->Destroy();
    // Asking twice must not add a second "disabled" or "destroyed".
    probe->Destroy();
    EXPECT_TRUE(probe);
    driver.Step();
    EXPECT_FALSE(probe);
    // Destruction waits for the end of the second frame, hence the second "frame after".
    EXPECT_EQ(trace.join(' '), "created enabled first frame after frame after disabled destroyed");
}

TEST_F(SceneTest, DisablingAParentEndsRoutinesButNotWhatLastsALifetime) {
    auto& parent = Project().Add<SceneObject>();
    auto& child = parent.Add<SceneObject>();
    // StartRoutine ties the work to the child being active, Start to its existence; a parent's
    // state counts for the child too.
    const auto routine = child.StartRoutine(Delay(5));
    const auto lifelong = child.Start(Delay(5));
    parent.SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(lifelong.IsRunning());
    parent.Destroy();
    driver.Step();
    EXPECT_FALSE(lifelong.IsRunning());
}

TEST_F(SceneTest, LoadingReplacesTheSceneAndQuittingEndsIt) {
    QStringList trace;
    SceneManager& scenes = runtime->Scenes();
    scenes.Register("Room", [&](Scene& scene) { scene.Add<Probe>(trace); });
    Await(scenes.Load("Room"));
    EXPECT_TRUE(scenes.IsFirstScene());
    EXPECT_THROW(Await(scenes.Load("Nowhere")), Error);
    EXPECT_THROW(Await(scenes.Load("Broken", [](Scene&) { throw Error("no floor"); })), Error);
    Await(scenes.Load("Room"));
    Restart();
    // Two loads of Room make two probes. The failed loads add none, and Restart ends the last one.
    EXPECT_EQ(trace.count("created"), 2);
    EXPECT_EQ(trace.count("destroyed"), 2);
}

} // namespace
