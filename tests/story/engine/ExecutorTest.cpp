/*
 * Plays small scripts through a real flowchart and checks how blocks run forward, step back,
 * rewind, stop and resume from a save point. In a script "|" parts commands and "||" parts blocks;
 * ids go by position, 1001 on in the first block and 2001 on in the second, unless a command
 * brings its own. Walk taps for ">", steps back for "<", and gives the line on stage at the start
 * and after each move, or "-" where there is none. N starts at 0 and shows which commands ran or
 * were undone.
 */
#include "story/engine/NarrexManager.h"
#include "story/engine/Signals.h"
#include "story/playflow/DialogWriteState.h"
#include "tests/support/FlowchartTest.h"

#include <QRegularExpression>

namespace {

using namespace Narrex;
using testing::ElementsAre;
using Executor = Tests::FlowchartTest;

TEST_F(Executor, OnlyASavePointIsAnItemId) {
    Json episode = Episode("M: call O Stop || O: say o0 | say o1 | say o2");
    // In O the number 1 comes to fit two commands: o1 by index and o2 by id. A call's startIndex
    // must take it as an index, while SetStartBlock must take it as an id.
    episode["blocks"][0]["commands"][0]["startIndex"] = 1;
    episode["blocks"][1]["commands"][2]["id"] = 1;
    Load(episode);
    Start();
    EXPECT_EQ(Line(), "o1");

    Load(episode);
    flowchart->SetStartBlock(&Block("O"), 1);
    EXPECT_EQ(Line(), "o2");
    EXPECT_EQ(flowchart->GetStartBlock(), std::pair(&Block("O"), 1));
}

TEST_F(Executor, AnOldSavePointLoadsIntoAnEditedEpisode) {
    Play("M: say a | say b | say c | say d");
    ASSERT_EQ(Walk(">>"), "a b c");
    const int saved = Block("M").ActiveCommand()->ItemId;

    const auto resume = [&](const QString& edited, int savedCommand) {
        Load(Episode(edited));
        Start(savedCommand);
        return Walk(">>");
    };
    const QString c = Engine::Format(R"(Line {{"id": {0}, "text": "c"}})", saved);
    const QString added = R"(Line {"id": 7, "text": "new"})";
    EXPECT_EQ(resume("M: say a | " + c + " | " + added, saved), "c new -") << "lines removed and added";
    // The added line brings its own id, so "say d" keeps 1004, the id of its place, and nothing
    // has 1003. That is too large for an index as well, so the block starts over.
    EXPECT_EQ(resume("M: say a | say b | " + added + " | say d", saved), "a b new") << "its line is gone";
    EXPECT_EQ(resume("M: say a | say b | say c", 1), "b c -") << "an unknown id that can be an index";
    // N is 0, so the If by itself would go to f. A resume enters the branch without asking, and at
    // Else it skips to End.
    EXPECT_EQ(resume("M: if N=1 | " + c + " | " + added + " | else | say f | end | say z", saved), "c new z")
        << "now inside a branch";
    EXPECT_EQ(resume("M: while N<1 | " + c + R"( | Line {"id": 7, "text": "w"} | end)", saved), "c w c")
        << "now inside a loop";
}

TEST_F(Executor, AChainAboveTheSavePointIsSteppedOverWhole) {
    Load(Episode("M: say a{$N} | if N=0 | add 1 | say t | end | say z"));
    // Starting at z, id 1006, means that "add 1" never ran. The step back must pass the whole If
    // without undoing it, or a would show -1.
    Start(1006);
    EXPECT_EQ(Walk("<"), "z a0");
}

TEST_F(Executor, GoingBackIsBlockedAtTheBeginningsAndAfterTheEnd) {
    Load(Episode("M: add 1 | add 1 | add 1 | say first | say b | say c | say saved | say e | say f"));
    QString flags;
    Engine::AppState<BlockSignals>().OnCommandExecute.Subscribe(owner, [&] {
        flags += playFlow->IsOneStepBackBlocked() ? 'S' : playFlow->IsRewindBlocked() ? 'R' : '.';
    });
    Start(1007);
    Block("M").Stop();
    flags.clear();
    Block("M").StartExecution();
    Walk(">>>>>>");
    // Nine commands ran since the restart. One step back is blocked (S) at the block's beginning,
    // at its first line and at the save point 1007; at the command after each of these, a rewind
    // alone is blocked (R).
    EXPECT_EQ(flags, "SR.SR.SR.");
    EXPECT_TRUE(playFlow->IsOneStepBackBlocked());
}

TEST_F(Executor, ARewindRunsToTheBlocksBeginningAndThenReadsOn) {
    Play("M: add 1 | say a{$N} | background b | call O | add 1 | say z{$N} || O: add 10 | say o");
    ASSERT_EQ(Walk(">>"), "a1 o z12");
    playFlow->SetFastBackward();
    stage->waiting->Continue();
    EXPECT_EQ(Line(), "a1");
    // Undoing takes N from 12 to 11 at o, to 1 at a and on to 0. Then the block turns forward,
    // "add 1" runs again and a shows a second time.
    EXPECT_THAT(stage->lines.mid(3), ElementsAre("o", "a1", "a1"));
    EXPECT_EQ(stage->background, "start");
    EXPECT_FALSE(Block("O").IsExecuting());
}

TEST_F(Executor, ARevertActionTakesOverAtTheBlocksBeginning) {
    Load(Episode("M: say a || Before: say earlier"));
    Block("M").Executor().LastOnRevertAction = [&] { Block("Before").Executor().WalkBack(0, {}); };
    Start();
    EXPECT_FALSE(playFlow->IsOneStepBackBlocked());
    EXPECT_EQ(Back(), "earlier");
    EXPECT_FALSE(Block("M").IsExecuting());
}

TEST_F(Executor, AStopDuringARewindLeavesTheBlockIdle) {
    Play("M: say a | say b || O: say o");
    Tap();
    playFlow->SetFastBackward();
    flowchart->StopBlock("M");
    flowchart->ExecuteBlock("O");
    driver.Step(30);
    EXPECT_THAT(flowchart->GetExecutingBlocks(), ElementsAre(&Block("O")));
    EXPECT_EQ(playFlow->CurrentMode(), PlayFlowMode::ManualForward);
    EXPECT_EQ(Line(), "o");
}

TEST_F(Executor, TurningRoundBetweenTwoCommandsSkipsNeither) {
    Play("M: say a | say b{$N} | add 1 | say c");
    Tap();
    stage->waiting->Continue();
    // b is done, but "add 1" has not run yet. Going back must therefore show b and not a, and must
    // not take 1 from N, which would leave -1.
    playFlow->SetFastBackward();
    driver.Step();
    EXPECT_EQ(stage->lines.last(), "b0");
    EXPECT_EQ(N(), 0);
}

TEST_F(Executor, TurningRoundInTheMiddleOfAFadeLeavesTheRightScene) {
    Play(R"(M: say a | say b | Background {"to": "pier", "fade": 1} | say c)");
    Tap();
    stage->waiting->Continue();
    driver.Advance(0.5);
    ASSERT_EQ(stage->background, "pier");
    EXPECT_EQ(Back(), "b");
    EXPECT_EQ(stage->background, "start");

    ASSERT_EQ(Tap(), "c");
    // Now the other way: half a second into undoing the fade, turning forward has to end at pier.
    playFlow->SetFastBackward();
    stage->waiting->Continue();
    driver.Advance(0.5);
    ASSERT_EQ(stage->background, "start");
    playFlow->SetManualForward();
    EXPECT_EQ(Line(), "c");
    EXPECT_EQ(stage->background, "pier");
}

TEST_F(Executor, AStepBackWithNothingRunningReturnsToManual) {
    Play("M: say a");
    EXPECT_EQ(Walk("><"), "a - -");
}

TEST_F(Executor, AnEndlessStoryGivesUpTheFrame) {
    Engine::Log::SetThreshold(Engine::Log::Level::Warning);
    Play("M: label L | add 1 | jump L");
    // Each round is "add 1" and a jump, so a frame's share of 10,000 commands gives 5000 rounds,
    // and the next frame carries on from there.
    EXPECT_EQ(N(), 5000);
    driver.Step();
    EXPECT_EQ(N(), 10'000);

    Play("M: add 1 | call O StopThenCall || O: call M StopThenCall");
    const int inFirstFrame = N();
    driver.Step();
    EXPECT_GT(N(), inFirstFrame);
    Engine::Log::SetThreshold(Engine::Log::Level::Info);
}

TEST_F(Executor, AStoryThatSpendsFrameAfterFrameWithoutWaitingIsStopped) {
    Engine::Log::SetThreshold(Engine::Log::Level::Warning);
    // The patterns leave open at which command of the loop the share runs out. A wait of 0 frames
    // does not count as waiting.
    const std::pair<const char*, const char*> endless[]{
        {"M: label L | add 1 | jump L", R"(M, command 100[23] \((SetVariable|Jump)\))"},
        {R"(M: LoopRange {"endValue": 10, "step": 0} | add 1 | end)", R"(M, command 100[123] \(\w+\))"},
        {R"(M: label L | add 1 | WaitFrames {"frameCount": 0} | jump L)", R"(M, command 100[234] \(\w+\))"},
        // The loop is the block that calls, though the block it calls, whose own loop ends, takes most of the commands.
        {R"(M: label L | call O WaitUntilFinished | jump L || O: LoopRange {"endValue": 50} | add 1 | end)",
         R"(M, command 100[23] \(\w+\))"},
        // A ring of calls runs into the limit of runs inside one another before the frame's share is spent.
        {"M: add 1 | call O StopThenCall || O: call M StopThenCall", R"([MO], command [12]00[12] \(\w+\))"},
    };
    for (const auto& [script, place] : endless) {
        const Tests::LogCapture logged;
        Play(script);
        int halts = 0;
        flowchart->OnHalted.Subscribe(owner, [&] { ++halts; });
        // Play used up the first frame and this is the second, so the story may still go on; the
        // halt comes in the third.
        driver.Step();
        EXPECT_EQ(halts, 0) << script;
        driver.Step(3);
        EXPECT_EQ(halts, 1) << script;
        EXPECT_FALSE(flowchart->HasExecutingBlocks()) << script;
        const int reached = N();
        EXPECT_FALSE(flowchart->ExecuteBlock(&Block("M"))) << "a stopped story starts nothing";
        driver.Step(20);
        EXPECT_EQ(N(), reached);
        EXPECT_EQ(halts, 1);
        const QRegularExpression message(
            QString("episode \\w+: ") + place +
            ": it spent all of 3 frames in a row without waiting, so the story is stopped");
        EXPECT_THAT(logged.Errors(),
                    ElementsAre(testing::Truly([&](const QString& line) { return message.match(line).hasMatch(); })))
            << script;
    }
    Engine::Log::SetThreshold(Engine::Log::Level::Info);
}

TEST_F(Executor, ALongLoopThatEndsOrWaitsRunsOn) {
    Engine::Log::SetThreshold(Engine::Log::Level::Warning);
    // Nearly three frames' share of commands, and then a line.
    Play(R"(M: LoopRange {"endValue": 9900} | add 1 | end | say done)");
    // LoopRange, "add 1" and End make three commands a round, so 9900 rounds take 29,700, just
    // under the 30,000 of three frames.
    driver.Step(4);
    EXPECT_EQ(N(), 9900);
    EXPECT_EQ(Line(), "done");

    // Nearly all of every frame's share, frame after frame, and a wait each time round.
    Play(R"(M: label L | LoopRange {"endValue": 3200} | add 1 | end | WaitFrames {"frameCount": 1} | jump L)");
    // Each pass takes about 9600 of a frame's 10,000 commands and then waits, so the frame's share
    // is not used up.
    driver.Step(40);
    EXPECT_GT(N(), 30 * 3200);
    EXPECT_TRUE(flowchart->HasExecutingBlocks());
    Engine::Log::SetThreshold(Engine::Log::Level::Info);
}

TEST_F(Executor, AStoppedCommandsWaitDoesNotReachTheNextRun) {
    Play(R"(M: Wait {"duration": 1} | say a)");
    int ends = 0;
    Engine::AppState<BlockSignals>().OnBlockEnd.Subscribe(owner, [&] { ++ends; });
    driver.Advance(0.8);
    EXPECT_FALSE(flowchart->ExecuteBlock(&Block("M")));
    flowchart->StopAllBlocks();
    EXPECT_TRUE(flowchart->ExecuteBlock(&Block("M")));
    driver.Advance(0.8);
    // By now 1.6 seconds have passed since the first run began, but 0.8 since the second. Had the
    // first wait survived the stop, a would be on stage.
    EXPECT_THAT(stage->lines, ElementsAre());
    EXPECT_EQ(Walk(">"), "a -");
    EXPECT_THAT(stage->lines, ElementsAre("a"));
    EXPECT_EQ(ends, 2);
}

TEST_F(Executor, AnErrorInACommandStopsOnlyItsBlock) {
    // No config service is bound in this test, so asking for the app version raises an error. O
    // ends there and x is not said, while M goes on to z.
    Play(R"(M: call O | say z || O: IfAppVersion {"minimumVersion": "1"} | end | say x)");
    EXPECT_EQ(Line(), "z");
    EXPECT_THAT(log.Errors().filter("Episode:O.IfAppVersion#0: Nothing is bound"), testing::SizeIs(1));
}

TEST_F(Executor, MissingAndRepeatedIdsAreReplacedAndUnknownCommandsDropped) {
    Play(R"(M: Line {"id": 5, "text": "a"} | Unheard | Line {"id": 5, "text": "b"} | Line {"id": 0, "text": "c"})");
    std::vector<int> ids;
    std::ranges::transform(Block("M").CommandList(), std::back_inserter(ids), [](auto& each) { return each->ItemId; });
    // The repeated 5 and the invalid 0 get fresh ids from 1001 on, and the dropped command uses
    // none up.
    EXPECT_THAT(ids, ElementsAre(5, 1001, 1002));
    EXPECT_EQ(Walk(">><<"), "a b c b a");
}

TEST_F(Executor, TheWriterHearsOnlyOfChangesOfItsOwnMode) {
    PlayFlowController controller;
    controller.SetAutoForward();
    DialogWriteState state(controller);
    EXPECT_EQ(state.CurrentMode(), DialogWriteModeType::AutoPlay);
    std::vector<DialogWriteModeType> heard;
    state.OnModeChanged.Subscribe(owner, [&](DialogWriteModeType mode) { heard.push_back(mode); });
    int changes = 0;
    controller.OnModeChanged.Subscribe(owner, [&] { ++changes; });

    using enum PlayFlowMode;
    for (const PlayFlowMode mode : {AutoForward, FastForward, FastBackward, Backward, Backward, ManualForward}) {
        controller.SetMode(mode);
    }
    // Setting the mode that is already set, AutoForward at first and Backward the second time,
    // changes nothing. FastBackward and Backward are both Rewind to the writer, so it hears three
    // of the four changes.
    EXPECT_EQ(changes, 4);
    EXPECT_THAT(heard,
                ElementsAre(DialogWriteModeType::Instant, DialogWriteModeType::Rewind, DialogWriteModeType::Manual));
}

TEST_F(Executor, TheManagerOutlivesScenesButNotItsOwnEnd) {
    NarrexManager* manager = NarrexManager::Instance();
    Play("M: say a");
    EXPECT_EQ(NarrexManager::Instance(), manager);
    manager->Destroy();
    driver.Step();
    EXPECT_EQ(NarrexManager::Instance(), nullptr);
}

} // namespace
