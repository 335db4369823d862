/*
 * Carries out the commands that move, stop, delay or quit a story. Each step has to hand control
 * on itself, with Continue, a continuation or JumpTo, or the block would stay where it is. Labels
 * and blocks are looked up when a command runs, while Check reports what is already known to be
 * missing when the story is read.
 */
#include "story/flow/FlowCommands.h"

#include "engine/async/EndOfFrame.h"
#include "engine/async/Wait.h"
#include "story/engine/Flowchart.h"

namespace Narrex {

void Jump::Describe(Fields& fields) {
    fields.Required("targetLabel", _targetLabel, "A label of this block. Letter case counts.");
}

void Jump::Check(StoryReader& reader) {
    CheckLabel(reader, ParentBlock, _targetLabel, Qt::CaseSensitive);
}

void Jump::Steer() {
    const QString& label = _targetLabel.Value();
    if (const int index = ParentBlock->GetLabelIndex(label, Qt::CaseSensitive); index >= 0) {
        // Goes on past the label itself: one found at 3 leads to 4.
        JumpTo(index + 1);
        return;
    }
    // An empty label is passed over without a warning.
    if (!label.isEmpty()) {
        Engine::Log::Warning("Label not found: {0}", label);
    }
    Continue();
}

void StopBlock::Describe(Fields& fields) {
    fields.Optional("flowchart", _flowchart, "Left out, this one.");
    fields.Required("blockName", _blockName);
}

void StopBlock::Check(StoryReader& reader) {
    const QString& name = _blockName.literal;
    // A block of another flowchart is not looked for here, and neither is an empty literal.
    const bool inOwnFlowchart = _flowchart.Name().isEmpty() || _flowchart.Name() == GetFlowchart().Name();
    if (inOwnFlowchart && !name.isEmpty() && !GetFlowchart().HasBlock(name)) {
        reader.Problem("there is no block \"{0}\": add it or correct the name", name);
    }
}

void StopBlock::Steer() {
    const Flowchart* named = _flowchart.Get();
    if (Block* block = (named ? *named : GetFlowchart()).FindBlock(_blockName.Value())) {
        block->Stop();
    }
    Continue();
}

void StopFlowchart::Describe(Fields& fields) {
    fields.Optional("stopParentFlowchart", _stopParentFlowchart, "Whether this flowchart stops too.");
    fields.Optional("targetFlowcharts", _targetFlowcharts);
}

void StopFlowchart::Steer() {
    for (const FlowchartRef& target : _targetFlowcharts) {
        if (Flowchart* flowchart = target.Get()) {
            flowchart->StopAllBlocks();
        }
    }
    // This flowchart comes last, so that the others are stopped before the block that runs this
    // command.
    if (_stopParentFlowchart) {
        GetFlowchart().StopAllBlocks();
    }
    Continue();
}

void SendMessage::Describe(Fields& fields) {
    fields.Required("message", _message);
    fields.Optional("messageTarget", _messageTarget);
}

void SendMessage::Steer() {
    // Taken before the message goes out, as the blocks that it starts may stop this one. An empty
    // message is not sent, but the story still goes on.
    const Engine::Action goOn = Continuation();
    if (const QString message = _message.Value(); !message.isEmpty()) {
        _messageTarget == MessageTarget::SameFlowchart ? GetFlowchart().SendNarrexMessage(message)
                                                       : Flowchart::BroadcastNarrexMessage(message);
    }
    goOn();
}

void Wait::OnEnter() {
    Engine::After(WhileExecuting(), _duration.Value(), [this] { Continue(); });
}

Engine::Task<> WaitFrames::WaitAndContinue() {
    // The count is read once, as the wait begins.
    co_await Engine::EndOfFrame(_frameCount.Value());
    Continue();
}

void Quit::OnEnter() {
    Engine::MainLoop::Current().RequestQuit();
    Continue();
}

} // namespace Narrex
