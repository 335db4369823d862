/*
 * Plays short scripts and checks the lines met while moving forwards and back. In a WalkCase, >
 * taps and < steps back, and lines holds the first line followed by one for each move, with "-"
 * once the story has stopped. {$N} in a line shows whether changes were undone as well. Log checks
 * come after Expect, because the fixture's log gathers the messages of all its cases.
 */
#include "tests/support/FlowchartTest.h"

namespace {

struct WalkCase {
    const char* what;
    const char* script;
    const char* moves;
    const char* lines;
};

class Walk : public Tests::FlowchartTest {
protected:
    void Expect(std::initializer_list<WalkCase> cases) {
        for (const WalkCase& walk : cases) {
            Play(walk.script);
            // Inside this class plain Walk names the class itself, so the inherited method has to
            // be qualified.
            EXPECT_EQ(FlowchartTest::Walk(walk.moves), walk.lines) << walk.what;
            EXPECT_EQ(playFlow->CurrentMode(), Narrex::PlayFlowMode::ManualForward) << walk.what;
        }
    }
};

TEST_F(Walk, ChainsAreWalkedBackThroughTheBranchThatRan) {
    // Going back follows the branch that ran and makes no test again: in "test not made again" N
    // is 1 by the time z is left, so a new N=0 test would pick f. Branches that did not run are
    // not undone, and a step back from the first line repeats it, as in z1 z1.
    Expect({
        {"true branch", "M: say a | if N=0 | say t | else | say f | end | say z", ">><<>>", "a t z t a t z"},
        {"else branch", "M: say a | if N=1 | say t | else | say f | end | say z", ">><<", "a f z f a"},
        {"else-if", "M: say a | if N=1 | say t | elif N=0 | say e | else | say f | end | say z", ">><<", "a e z e a"},
        {"no branch", "M: say a | if N=1 | say t | end | say z", "><", "a z a"},
        {"every test false", "M: say a{$N} | if N=1 | add 5 | say t | elif N=2 | say e | end | say z", "><", "a0 z a0"},
        {"empty else", "M: say a | if N=1 | say t | else | end | say y | say z", "><", "a y a"},
        {"empty true branch", "M: if N=0 | Comment | elif N=0 | say e | end | say z", "", "z"},
        {"if at index 0", "M: if N=1 | say t | end | add 1 | say z{$N}", "<", "z1 z1"},
        {"test not made again", "M: say a{$N} | if N=0 | add 1 | say t | else | say f | end | say z", ">><<",
         "a0 t z t a0"},
        {"tenths add up", R"(M: SetVariable {"variable": "F", "value": 0.1}
            | SetVariable {"variable": "F", "setOperator": "Add", "value": 0.2}
            | If {"conditions": [{"variable": "F", "value": 0.3}]} | say t | end)",
         "", "t"},
        {"false at the block's end", "M: say a | if N=1 | say t | else", ">", "a -"},
        {"same End index in two blocks",
         "M: say a | if N=0 | say t | end | call O Continue | say z || O: Comment | if N=1 | add 1 | end", ">><",
         "a t z t"},
    });
}

TEST_F(Walk, LoopsAreUnwoundPassByPass) {
    // Each pass is undone by itself: from z with N=2, going back gives w2, w1, then a0. A range
    // leaves out its end, so 5 down to 1 by 2 shows 5 and 3. Break looks for a loop still open
    // around it, passing over one that has closed; with none, it logs a message and the next
    // command runs.
    Expect({
        {"while", "M: say a{$N} | while N<2 | add 1 | say w{$N} | end | say z", ">>><<<", "a0 w1 w2 z w2 w1 a0"},
        {"no pass", "M: say a | while N>0 | say w | end | say z", "><", "a z a"},
        {"for", R"(M: For {"endValue": 3, "counter": {"variable": "I"}} | say {$I} | end | say z)", ">>><<>",
         "0 1 2 z 2 1 2"},
        {"counting down", R"(M: LoopRange {"startingValue": 5, "endValue": 1, "step": 2, "counter": {"variable": "I"}}
                             | say {$I} | end)",
         ">>", "5 3 -"},
        {"break", "M: say a | while N<9 | add 1 | if N=2 | break | end | say w{$N} | end | say z{$N}", ">><<",
         "a w1 z2 w1 a"},
        {"break after a closed loop", "M: while N<9 | while I<1 | add 1 I | end | if N=0 | break | end | end | say z",
         "", "z"},
        {"break outside a loop", "M: while N<1 | add 1 | end | if N=1 | break | say t | end", "", "t"},
        {"loop without End", "M: while N<1 | say w", ">", "w -"},
    });
    EXPECT_TRUE(log.Contains("Break called but found no enclosing looping construct."));
    EXPECT_TRUE(log.Contains("Episode:M.While#0 is looping but has no matching End command"));
}

TEST_F(Walk, WhatWasJumpedOverIsNotUndone) {
    // The add 7 never ran, so going back from z1 takes off only 1 and shows a0. A jump into a
    // branch ignores its test, and a step back returns to the line before the jump.
    Expect({
        {"forward", "M: say a{$N} | jump L | add 7 | say x | label L | add 1 | say z{$N}", "><>", "a0 z1 a0 z1"},
        {"at index 0", "M: jump L | label L | add 1 | say z{$N}", "<", "z1 z1"},
        {"backward", "M: say a | label L | add 1 | say w{$N} | if N<2 | jump L | end | say z", ">>><<<",
         "a w1 w2 z w2 w1 a"},
        {"into a branch", "M: say a | jump L | if N=1 | say x | label L | say t | end | say z", ">><<", "a t z t a"},
        {"letter case counts", "M: jump l | say next | label L | say z", "", "next"},
        {"call to its own block", "M: add 1 | say w{$N} | call M Stop", ">><<", "w1 w2 w3 w2 w1"},
    });
    EXPECT_TRUE(log.Contains("Label not found: l"));
}

TEST_F(Walk, OnlyACallThatWasWaitedForIsWalkedBackInto) {
    // A waited-for call is undone with its caller: o1, then add 2, gives z3, and back goes through
    // o1 to a0. After Continue the change stays, so a shows 1. Unlike jump, a call finds its label
    // whatever the letter case: l enters at L, and z1 shows that add 100 was skipped. A missing
    // block is passed over when waited for, but StopThenCall still stops the caller.
    Expect({
        {"waited for", "M: say a{$N} | call O | say z{$N} || O: add 1 | say o{$N} | add 2", ">><<>>",
         "a0 o1 z3 o1 a0 o1 z3"},
        {"no lines in it", "M: say a{$N} | call O | say z{$N} || O: add 1 | add 2", "><>", "a0 z3 a0 z3"},
        {"from a label to a Stop",
         "M: say a{$N} | call O WaitUntilFinished l | say z{$N} "
         "|| O: add 100 | label L | add 1 | stop | add 10",
         "><", "a0 z1 a0"},
        {"twice", "M: say a{$N} | call O | call O | say z{$N} || O: if N=0 | add 1 | else | add 10 | end", "><",
         "a0 z11 a0"},
        {"not waited for", "M: say a{$N} | call O Continue | say z{$N} || O: add 1", "><", "a0 z1 a1"},
        {"handed over", "M: say a | call O Stop L | say x || O: add 100 | label L | add 1 | say o{$N}", "><",
         "a o1 o1"},
        {"waiting for nothing", "M: say a | call Missing | say z", "><", "a z a"},
        {"stopping for nothing", "M: call Missing StopThenCall | say x", "", "-"},
        {"already running", "M: call O | say z || O: call M Stop | say o", ">", "o z"},
        {"there and back", "M: add 1 | if N<3 | call O StopThenCall | end | say z{$N} || O: call M StopThenCall", ">",
         "z3 -"},
    });
    EXPECT_TRUE(log.Contains("M cannot be called/executed, it is already running."));
}

TEST_F(Walk, MarkersAndDisabledCommandsArePassedOverBothWays) {
    Expect(
        {{"", R"(M: say a | Comment | Line {"text": "off", "enabled": false} | label L | say b)", "><<", "a b a a"}});
}

} // namespace
