/*
 * Drives tweens of a single number with a simulated clock and checks its value and how many
 * completions ran. Motions are linear, so the expected values follow from the elapsed time.
 */
#include "engine/tween/Tween.h"

#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public Tests::EngineTest {
protected:
    Motion To(double target, double seconds) {
        return Move([this] { return value; }, [this](double now) { value = now; }, target, seconds)
            .Eased(Ease::Linear)
            .Of(this, "value");
    }

    double value = 0;
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(TweenTest, ASequenceStartsEachMotionFromWhereTheLastEnded) {
    // Up during the first second, callback, a pause until 2, down until 3. At 2.5 the value is 5
    // again with one completion counted.
    Sequence().Append(To(10, 1)).AppendCallback(count).AppendInterval(1).Append(To(0, 1)).Play(owner).OnComplete(count);
    driver.Advance(0.5);
    EXPECT_NEAR(value, 5, 1e-6);
    driver.Advance(2);
    EXPECT_NEAR(value, 5, 1e-6);
    EXPECT_EQ(completions, 1);
    driver.Advance(0.5);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, KillStopsAndFinishCompletes) {
    const Tween killed = Play(owner, To(10, 1)).OnComplete(count);
    driver.Advance(0.5);
    killed.Kill();
    // Finishing a killed tween neither moves the value nor reports completion.
    killed.Finish();
    driver.Advance(1);
    EXPECT_NEAR(value, 5, 1e-6);
    EXPECT_EQ(completions, 0);

    Play(owner, To(20, 1)).OnComplete(count).Finish();
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TheLaterOfTwoTweensWinsAndBothComplete) {
    Play(owner, To(10, 2)).OnComplete(count);
    driver.Advance(0.5);
    // Starts from 2.5 and ends at -1 after one second in all; the first tween runs on for another
    // second without overwriting it.
    Play(owner, To(-1, 0.5)).OnComplete(count);
    driver.Advance(2);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, AYoyoComesBack) {
    Play(owner, To(10, 1)).Loop(2, true).OnComplete(count);
    // A quarter of the way back from 10.
    driver.Advance(1.25);
    EXPECT_NEAR(value, 7.5, 1e-6);
    driver.Advance(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWhenItDestroysItsOwnOwner) {
    auto victim = std::make_unique<Owner>();
    // Had the sequence gone on, the motion of zero length would have set the value to 10.
    Sequence().AppendCallback([&] { victim.reset(); }).Append(To(10, 0)).Play(*victim).OnComplete(count);
    driver.Advance(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 0);
}

} // namespace
