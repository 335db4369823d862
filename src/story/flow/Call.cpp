/*
 * Runs another block and settles what the calling block does meanwhile. OnEnter picks one route: a
 * walk backwards, a return to the first command, a wait, or a start with the caller going on or
 * stopping. The forward routes that run another block meet in Start, which tells whether it ran.
 * Waited calls leave an entry in `_endings`, and WalkBack takes the entries off again, last one
 * first.
 */
#include "story/flow/Call.h"

#include "data/records/Player.h"
#include "story/engine/Flowchart.h"

namespace Narrex {

// `targetFlowchart` has to come first, since its name decides whether `targetBlock` becomes a
// block or stays a name that Target looks up.
void Call::Describe(Fields& fields) {
    fields.Optional("targetFlowchart", _targetFlowchart, "Left out, this one.");
    if (_targetFlowchart.Name().isEmpty()) {
        fields.Required("targetBlock", _targetBlock, "A call to its own block goes on from the first command.");
    } else {
        fields.Required("targetBlock", _foreignBlock);
    }
    fields.Optional("startLabel", _startLabel, "The label to start at.");
    fields.Optional("startIndex", _startIndex, "The position to start at without a label, from 0.");
    fields.Optional("callMode", _callMode, "What becomes of this block. SaveThenStop records the call as a choice.");
}

void Call::Check(StoryReader& reader) {
    const bool namesOwnFlowchart = _targetFlowchart.Name() == GetFlowchart().Name();
    const Block* target = namesOwnFlowchart ? GetFlowchart().FindBlock(_foreignBlock) : _targetBlock;
    if (namesOwnFlowchart && !target) {
        reader.Problem("there is no block \"{0}\": add it or correct the name", _foreignBlock);
    }
    CheckLabel(reader, target, _startLabel);
}

Block* Call::Target() const {
    const Flowchart* flowchart = _targetFlowchart.Get();
    return flowchart ? flowchart->FindBlock(_foreignBlock) : _targetBlock;
}

void Call::OnEnter() {
    Block* target = Target();
    if (IsReversing()) {
        WalkBack(target);
    } else if (target == ParentBlock) {
        JumpTo(0);
    } else if (_callMode == CallMode::WaitUntilFinished) {
        CallAndWait(target);
    } else if (_callMode == CallMode::Continue || (target && target->IsExecuting())) {
        // Taken before the start, as the target may stop this block while it runs.
        const Engine::Action goOn = Continuation();
        Start(target);
        goOn();
    } else if (_callMode == CallMode::StopThenCall) {
        StopParentBlock();
        Start(target);
    } else {
        // The target may stop this block and start it anew, and that run is not this command's to stop.
        const auto stop = WhileExecuting().Bound([this] { StopParentBlock(); });
        Start(target);
        stop();
        if (target && _callMode == CallMode::SaveThenStop) {
            Data::Player::EpisodeData().AddFork(target->BlockName);
        }
    }
}

// A label that is found wins over the index: found at 4 with a start index of 2, it gives 4; not
// found, 2.
int Call::StartIndexIn(const Block& target) const {
    const int label = target.GetLabelIndex(_startLabel.Value());
    return label >= 0 ? label : _startIndex;
}

bool Call::Start(Block* target, Engine::Action onComplete) const {
    return target && target->GetFlowchart().ExecuteBlock(target, StartIndexIn(*target), std::move(onComplete));
}

void Call::CallAndWait(Block* target) {
    if (!Start(target, Completion(target))) {
        // Even a call that did not start leaves an entry, an empty one, so that WalkBack has one
        // to take off for it.
        Remember(_endings, {});
        Continue();
    }
}

void Call::WalkBack(Block* target) {
    std::optional<int> ending;
    if (!_endings.empty()) {
        ending = _endings.back();
        _endings.pop_back();
    }
    if (!ending || !target || !target->Executor().WalkBack(*ending, Completion(target))) {
        Continue();
    }
}

// On a walk backwards the entry is already taken off, so nothing is recorded again. `target` needs
// no test inside: without one, neither caller gets as far as running this.
Engine::Action Call::Completion(Block* target) {
    return WhileExecuting().Bound([this, target] {
        if (!IsReversing()) {
            Remember(_endings, std::optional(target->Executor().LastIndex()));
        }
        Continue();
    });
}

} // namespace Narrex
