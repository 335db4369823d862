/*
 * Carries a command through its turn: OnEnter begins the work, and Continue or JumpTo tells the
 * block's executor where to go next. Routines started here belong to that turn, which the executor
 * ends once the next index is set. Exceptions from OnEnter or from such a routine end up in Fail.
 */
#include "story/engine/Command.h"

#include "story/engine/Flowchart.h"

namespace Narrex {

void Command::Execute() {
    try {
        OnEnter();
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void Command::Fail(const std::exception& error) {
    Engine::Log::Error("{0}: {1}", GetLocationIdentifier(), error.what());
    // An error that arrives after the command was left is only logged, so it does not stop the
    // command that runs by then.
    if (IsExecuting) {
        ParentBlock->Stop();
    }
}

void Command::Continue() {
    if (IsExecuting) {
        // From index 4 this goes to 5, or to 3 in reverse. Before turns index 0 into StopRequest,
        // since -1 in the slot means that the command is still at work.
        Continue(IsReversing() ? BlockExecutor::Before(CommandIndex) : CommandIndex + 1);
    }
}

void Command::Continue(int nextCommandIndex) {
    if (IsExecuting) {
        // OnExit runs first, as setting the index ends the work that the turn owns.
        OnExit();
        ParentBlock->Executor().SetJumpToCommandIndex(nextCommandIndex);
    }
}

void Command::JumpTo(int index) {
    // A jump from 2 to 7 is noted as end 6 and resume 1, so that a walk back can pass from 7 to
    // before the jump instead of through commands that were leapt over.
    ParentBlock->RecordBranch({.EndCommandIndex = index - 1, .ResumeIndex = CommandIndex - 1});
    Continue(index);
}

void Command::StopParentBlock() {
    OnExit();
    ParentBlock->Stop();
}

Flowchart& Command::GetFlowchart() const {
    return ParentBlock->GetFlowchart();
}

bool Command::IsReversing() const {
    return GetFlowchart().Revert();
}

Engine::Container& Command::Services() const {
    return GetFlowchart().Services();
}

Engine::Owner& Command::WhileExecuting() const {
    return ParentBlock->Executor().Turn();
}

void Command::StartRoutine(Engine::Task<> routine) {
    // Without the guard, an exception in the routine would not reach Fail.
    WhileExecuting().Start(Guard(std::move(routine)));
}

Engine::Task<> Command::Guard(Engine::Task<> routine) {
    try {
        co_await routine;
    } catch (const std::exception& error) {
        Fail(error);
    }
}

Engine::Action Command::Continuation() {
    return WhileExecuting().Bound([this] { Continue(); });
}

Engine::Action Command::Continuation(bool waitUntilFinished) {
    // Made before Continue, which ends the turn that the action is bound to.
    Engine::Action continuation = Continuation();
    if (!waitUntilFinished) {
        Continue();
    }
    return continuation;
}

QString Command::GetLocationIdentifier() const {
    return Engine::Format("{0}:{1}.{2}#{3}", GetFlowchart().Name(), ParentBlock->BlockName, Info.CommandName,
                          CommandIndex);
}

QString Command::GetFlowchartLocalizationId() const {
    const Flowchart& flowchart = GetFlowchart();
    return flowchart.LocalizationId.isEmpty() ? flowchart.Name() : flowchart.LocalizationId;
}

void Command::GetConnectedBlocks(std::vector<Block*>& blocks) {
    References references;
    CollectReferences(*this, references);
    blocks.insert(blocks.end(), references.blocks.begin(), references.blocks.end());
}

bool Command::HasReference(const Variable& variable) {
    References references;
    CollectReferences(*this, references);
    // Compares addresses, so another variable with the same name does not count.
    return std::ranges::count(references.variables, &variable) > 0;
}

void Command::CheckLabel(StoryReader& reader, const Block* block, const StringData& label,
                         Qt::CaseSensitivity sensitivity) {
    // Only a label written out in the story can be looked up here; one that comes from a reference
    // is passed over.
    if (block && !label.reference && !label.literal.isEmpty() && block->GetLabelIndex(label.literal, sensitivity) < 0) {
        reader.Problem("{0} has no label \"{1}\": add it or correct the name", block->BlockName, label.literal);
    }
}

} // namespace Narrex
