/*
 * Tests stepping back by comparing the line, variables, background and music with what they were
 * when the line was first read. StoryWriter turns a seed into a script of four blocks, and the
 * test walks it forwards and back at random, keeping a list of the scenes met so far. Each script
 * must end and reach the line "last", so loops, calls and stops are kept within bounds. A second
 * test covers two fixed cases about music and background.
 */
#include "tests/support/FlowchartTest.h"

namespace {

using Engine::Format;

/// Writes a nested story that ends. It has only what a step back is meant to undo: no assignments, and no calls that
/// are not waited for.
class StoryWriter {
public:
    explicit StoryWriter(int seed) : _chance(seed) {}

    QString Script() {
        QStringList blocks;
        for (_block = 0; _block < Blocks; ++_block) {
            _steps = _block == 0 ? QStringList{"say first"} : QStringList();
            _pendingLabels.clear();
            Sequence(0, false);
            // Each block has this label once, between its two halves, so a call may enter at
            // Middle whichever block it picks.
            _steps.append("label Middle");
            Sequence(0, false);
            // Jumps whose label was not placed yet find it here, still ahead of them and in their
            // own block.
            _steps += _pendingLabels;
            if (_block == 0) {
                _steps.append("say last");
            }
            blocks.append(Format("B{0}: {1}", _block, _steps.join(" | ")));
        }
        return blocks.join(" || ");
    }

private:
    static constexpr int Blocks = 4;

    int Below(int limit) { return _chance.Integer(0, limit); }
    QString Test() { return Format("N{0}{1}", "<>"[Below(2)], Below(9) - 4); }

    void Sequence(int depth, bool inLoop) {
        for (int count = Below(depth == 0 ? 7 : 4); count > 0; --count) {
            Step(depth, inLoop);
        }
    }

    void Step(int depth, bool inLoop) {
        const int id = ++_serial;
        // At depth 3 the draw stops at 10, which leaves out the cases that nest and so ends the
        // recursion.
        switch (Below(depth < 3 ? 15 : 11)) {
        case 0:
        case 1:
        case 2:
            _steps.append(Format("say s{0}", id));
            break;
        case 3:
        case 4:
            _steps.append(Format("add {0}", Below(7) - 3));
            break;
        case 5:
            _steps.append(Format("background b{0}", id));
            break;
        case 6:
            _steps.append(Format("music m{0}", id));
            break;
        case 7:
            // Forwards only, but into and out of any branch or loop.
            _steps.append(Format("jump L{0}", id));
            _pendingLabels.append(Format("label L{0}", id));
            break;
        case 8:
            _steps.append(_pendingLabels.isEmpty() ? "Comment" : _pendingLabels.takeLast());
            break;
        case 9:
            if (_block + 1 < Blocks) {
                // Calls go only to later blocks, so they cannot recurse: from block 1 the target
                // is 2 + Below(2), that is B2 or B3.
                _steps.append(Format("call B{0} WaitUntilFinished {1}", _block + 1 + Below(Blocks - _block - 1),
                                     Below(3) == 0 ? "Middle" : ""));
            }
            break;
        case 10:
            // A stop in B0 could keep the story from its last line, and one at depth 0 would cut
            // off the commands that follow it in the block.
            _steps.append(inLoop ? "break" : _block > 0 && depth > 0 ? "stop" : "WaitFrames");
            break;
        case 11:
            // I only grows, which bounds every loop.
            _steps << Format("while I<{0}", Below(12)) << "add 1 I";
            Sequence(depth + 1, true);
            _steps.append("end");
            break;
        case 12:
            _steps << Format("label R{0}", id) << "add 1 I";
            // A loop made with a jump is not one that break can leave, so inLoop is passed on
            // unchanged.
            Sequence(depth + 1, inLoop);
            _steps << Format("if I<{0}", Below(12)) << Format("jump R{0}", id) << "end";
            break;
        default:
            Chain(depth, inLoop);
        }
    }

    void Chain(int depth, bool inLoop) {
        _steps.append("if " + Test());
        Sequence(depth + 1, inLoop);
        for (int count = Below(3); count > 0; --count) {
            _steps.append("elif " + Test());
            Sequence(depth + 1, inLoop);
        }
        if (Below(2) == 0) {
            _steps.append("else");
            Sequence(depth + 1, inLoop);
        }
        _steps.append("end");
    }

    Engine::Random _chance;
    QStringList _steps;
    QStringList _pendingLabels;
    int _block = 0;
    int _serial = 0;
};

class StepBack : public Tests::FlowchartTest {
protected:
    StepBack() { Engine::Log::SetThreshold(Engine::Log::Level::Warning); }
    ~StepBack() override { Engine::Log::SetThreshold(Engine::Log::Level::Info); }

    QString Scene(const QString& line) const {
        return Format("{0} N={1} I={2} {3} {4}", line, N(), flowchart->GetIntegerVariable("I"), stage->background,
                      stage->music);
    }
};

TEST_F(StepBack, GivesWhatTheEarlierLineHadInRandomStories) {
    // An unset variable reads as 0, so 150 is the least and the environment can only raise it.
    const int stories = qMax(qEnvironmentVariableIntValue("QUILLMERE_RANDOM_STORIES"), 150);
    for (int seed = 0; seed < stories; ++seed) {
        const QString script = StoryWriter(seed).Script();
        SCOPED_TRACE(fmt::format("seed {0}: {1}", seed, script));
        Play(script);
        ASSERT_THAT(findings.problems, testing::IsEmpty());

        Engine::Random chance(seed);
        QStringList scenes{Scene(Line())};
        qsizetype at = 0;
        const auto back = [&] { EXPECT_EQ(Scene(Back()), scenes[--at]); };
        while (!scenes[at].startsWith("last") && !HasFailure()) {
            if (at > 0 && chance.Integer(0, 3) == 0) {
                back();
                continue;
            }
            const QString line = Tap();
            ASSERT_THAT(line, testing::Not(testing::AnyOf("-", "(hangs)")));
            // A scene is recorded on the first visit; after a step back from 2 to 1, the next tap
            // must give scenes[2] again.
            if (++at == scenes.size()) {
                scenes.append(Scene(line));
            }
            EXPECT_EQ(Scene(line), scenes[at]) << "read again";
        }
        while (at > 0 && !HasFailure()) {
            back();
        }
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_THAT(log.Lines(Engine::Log::Level::Warning), testing::IsEmpty());
}

TEST_F(StepBack, AnEffectPassedTwiceStaysAndOneNeverAppliedIsNotAppliedBackwards) {
    Play("M: say a | while N<2 | add 1 | music waltz | say w | end");
    QStringList heard;
    for (const char move : std::string_view(">><<")) {
        move == '>' ? Tap() : Back();
        heard.append(stage->music);
    }
    // The second pass set waltz over waltz, so undoing it leaves waltz; undoing the first brings
    // back start.
    EXPECT_THAT(heard, testing::ElementsAre("waltz", "waltz", "waltz", "start"));

    Load(Episode("M: say a | background pier | say b"));
    // Starting at the third command skips background pier, so going back over it must change
    // nothing.
    Start(1003);
    EXPECT_EQ(Walk("<"), "b a");
    EXPECT_EQ(stage->background, "start");
}

} // namespace
