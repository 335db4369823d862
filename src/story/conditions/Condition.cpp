/*
 * Steers a story block through chains of tests and through loops. A link finds its partners by
 * scanning the block's commands at its own indent level and keeps the answer, so the block's shape
 * must be settled before the first search. A test that holds runs on into the commands below it,
 * and one that fails hands over to the next link or leaves the chain. A loop's End jumps back to
 * its condition, which is then tested again.
 */
#include "story/conditions/Condition.h"

#include "story/engine/Block.h"

namespace Narrex {
namespace {

namespace Log = Engine::Log;

/// The first command at the level of `start` that `matches`, looking down or up from it until a lower level.
template <class Match>
Command* FindAtLevel(const Command& start, int direction, Match matches) {
    const Block& block = *start.ParentBlock;
    for (int index = start.CommandIndex + direction; index >= 0 && index < block.CommandCount(); index += direction) {
        Command& command = block.CommandAt(index);
        if (command.IndentLevel < start.IndentLevel) {
            break;
        }
        // Deeper commands are passed over, so an If at level 0 does not take a nested End at level
        // 1 for its own.
        if (command.IndentLevel == start.IndentLevel && matches(command)) {
            return &command;
        }
    }
    return nullptr;
}

bool OpensChain(const Command& command) {
    return command.OpenBlock() && !command.CloseBlock();
}

bool EndsChain(const Command& command) {
    return command.CloseBlock() && !command.OpenBlock();
}

} // namespace

End* ChainLink::FindMatchingEndCommand() {
    // A search that found nothing is kept as well, as a null inside the optional, and is not
    // repeated.
    if (!_end) {
        _end = dynamic_cast<End*>(FindAtLevel(*this, 1, EndsChain));
    }
    return *_end;
}

Condition* ChainLink::FindMatchingIfCommand() {
    if (!_opener) {
        // Meeting an End first means that this link belongs to no chain.
        const auto isEdge = [](const Command& command) { return OpensChain(command) || EndsChain(command); };
        _opener = dynamic_cast<Condition*>(OpensChain(*this) ? this : FindAtLevel(*this, -1, isEdge));
    }
    return *_opener;
}

int ChainLink::FindLastCommandInCurrentBranch() {
    if (!_lastInBranch) {
        // A disabled ElseIf or Else is passed over, but a disabled End still closes the branch.
        // With the next link at 6 the result is 5.
        const Command* next = FindAtLevel(
            *this, 1, [](const Command& link) { return link.CloseBlock() && (link.Enabled || EndsChain(link)); });
        _lastInBranch = (next ? next->CommandIndex : ParentBlock->CommandCount()) - 1;
    }
    return *_lastInBranch;
}

int ChainLink::ChainStart() {
    const Condition* opener = FindMatchingIfCommand();
    return opener ? opener->CommandIndex : CommandIndex;
}

void ChainLink::Check(StoryReader& reader) {
    const Condition* opener = FindMatchingIfCommand();
    if (!opener) {
        reader.Problem("this {0} belongs to no If: remove it, or add the If above it", Info.CommandName);
    } else if (opener == this && !FindMatchingEndCommand()) {
        // Only the opener reports a missing End, so a chain gives one such message.
        reader.Problem("add an End that closes this {0}", Info.CommandName);
    } else if (opener != this && opener->IsLooping() && OpenBlock()) {
        reader.Problem("a loop has no {0}: close the {1} with an End first", Info.CommandName,
                       opener->Info.CommandName);
    }
}

void ChainLink::OnEnter() {
    if (IsReversing()) {
        Continue(BlockExecutor::Before(ChainStart()));
    } else {
        OnEnterForward();
    }
}

void ChainLink::MoveToEnd() {
    if (const End* end = FindMatchingEndCommand()) {
        // Past the End, not onto it: entering a loop's End could jump back to the condition.
        JumpTo(end->CommandIndex + 1);
    } else {
        Log::Warning("Condition wants to move to end but no End command found, stopping block. {0}",
                     GetLocationIdentifier());
        StopParentBlock();
    }
}

void Condition::Check(StoryReader& reader) {
    ChainLink::Check(reader);
    if (!HasNeededProperties()) {
        reader.Problem("this {0} has nothing complete to test: fill in its conditions", Info.CommandName);
    }
}

QString Condition::Joined(AnyOrAll mode, const QStringList& items) {
    return items.join(mode == AnyOrAll::AllOf_AND ? " <b>AND</b> " : " <b>OR</b> ");
}

// The else-if check comes before the property check, so that after a branch that ran even an
// incomplete ElseIf leads out of the chain. It also clears the flag, so a later pass needs a fresh
// failed test.
void Condition::OnEnterForward() {
    if (IsLooping() && !EnsureRequiredEnd()) {
        Log::Error("{0} is looping but has no matching End command", GetLocationIdentifier());
        Continue();
    } else if (IsElseIf() && !DoesPassElifSanityCheck()) {
        MoveToEnd();
    } else if (!HasNeededProperties()) {
        Log::Error("{0} cannot run due to missing required properties", GetLocationIdentifier());
        Continue();
    } else {
        EvaluateAndContinue();
    }
}

void Condition::EvaluateAndContinue() {
    PreEvaluate();
    EvaluateCondition() ? OnTrue() : OnFalse();
}

bool Condition::EnsureRequiredEnd() {
    if (!FindMatchingEndCommand()) {
        Log::Error("{0}', could not find closing End command and thus cannot loop.", GetLocationIdentifier());
    }
    return FindMatchingEndCommand();
}

void Condition::OnFalse() {
    if (IsLooping()) {
        MoveToEnd();
        return;
    }
    const int nextLink = FindLastCommandInCurrentBranch() + 1;
    // An index equal to the count means that no link follows.
    if (nextLink == ParentBlock->CommandCount()) {
        StopParentBlock();
        return;
    }
    Command& link = ParentBlock->CommandAt(nextLink);
    if (auto* elseIf = dynamic_cast<Condition*>(&link)) {
        // Must be set before moving on, because an ElseIf that finds the flag unset leaves the
        // chain untested.
        elseIf->_previousWasFalse = true;
        Continue(nextLink);
        return;
    }
    if (EndsChain(link)) {
        // The End is skipped here, so the branch is noted now. With the If at 3 and the End at 6
        // the note holds 6 and 2, and the story goes on at 7.
        ParentBlock->RecordBranch({.EndCommandIndex = nextLink, .ResumeIndex = ChainStart() - 1});
    }
    // Entering an Else would leave the chain, so the command after it is taken instead.
    Continue(nextLink + 1);
}

void End::OnEnterForward() {
    // Read from the block's shape, so that a loop goes on when the story resumes inside it.
    const Condition* opener = FindMatchingIfCommand();
    // An incomplete condition runs on without testing, so jumping back to it would repeat the body
    // without end.
    const bool loops = opener && opener->IsLooping() && opener->Enabled && opener->HasNeededProperties();
    JumpTo(loops ? opener->CommandIndex : CommandIndex + 1);
}

End* Break::FindLoopEnd() const {
    int level = IndentLevel;
    for (int index = CommandIndex - 1; index >= 0 && level > 0; --index) {
        // Only a command with a lower indent than those met so far can enclose the Break. From
        // level 2, an If at level 1 lowers the bound to 1, and a While at level 0 then gives its
        // End.
        if (Command& command = ParentBlock->CommandAt(index); command.IndentLevel < level) {
            level = command.IndentLevel;
            if (auto* loop = dynamic_cast<Condition*>(&command); loop && loop->IsLooping()) {
                return loop->FindMatchingEndCommand();
            }
        }
    }
    return nullptr;
}

void Break::Check(StoryReader& reader) {
    if (!FindLoopEnd()) {
        reader.Problem("this Break stands in no loop: move it between a While or LoopRange and its End");
    }
}

void Break::OnEnter() {
    if (IsReversing()) {
        Continue();
    } else if (const End* end = FindLoopEnd()) {
        JumpTo(end->CommandIndex + 1);
    } else {
        Log::Error("Break called but found no enclosing looping construct.");
        Continue();
    }
}

} // namespace Narrex
