/*
 * Declares the commands that jump, stop, send messages, wait and quit. Those built on
 * SteeringCommand put their work in Steer, which runs only while the story goes forwards; Wait,
 * WaitFrames and Quit override OnEnter and make no such test themselves. Fields are declared
 * through Describe, and the initial values here stand for those left out.
 */
#pragma once

#include "story/engine/Command.h"
#include "story/format/SceneRef.h"

namespace Narrex {

/// A command that steers the story. A walk backwards only passes it, since the journal knows the way the story came.
class SteeringCommand : public Command {
protected:
    // Has to hand control on or stop the block itself, since OnEnter does nothing after it.
    virtual void Steer() = 0;

private:
    // Final, so that no steering command can override it and act on a walk backwards.
    void OnEnter() final { IsReversing() ? Continue() : Steer(); }
};

class Jump final : public SteeringCommand {
public:
    void Describe(Fields& fields) override;
    void Check(StoryReader& reader) override;

    const StringData& TargetLabel() const { return _targetLabel; }

private:
    void Steer() override;

    StringData _targetLabel;
};

// Does not call Continue, as the block ends here.
class Stop final : public SteeringCommand {
    void Steer() override { StopParentBlock(); }
};

class StopBlock final : public SteeringCommand {
public:
    void Describe(Fields& fields) override;
    void Check(StoryReader& reader) override;

private:
    void Steer() override;

    FlowchartRef _flowchart;
    StringData _blockName;
};

class StopFlowchart final : public SteeringCommand {
public:
    void Describe(Fields& fields) override;

private:
    void Steer() override;

    bool _stopParentFlowchart = false;
    std::vector<FlowchartRef> _targetFlowcharts;
};

// A new member needs its name in EnumNames as well, because a story file gives the member by name.
enum class MessageTarget { SameFlowchart, AllFlowcharts };
constexpr auto EnumNames(MessageTarget) {
    return std::array{"SameFlowchart", "AllFlowcharts"};
}

class SendMessage final : public SteeringCommand {
public:
    void Describe(Fields& fields) override;

private:
    void Steer() override;

    MessageTarget _messageTarget = MessageTarget::SameFlowchart;
    StringData _message;
};

class Wait final : public Command {
public:
    void Describe(Fields& fields) override { fields.Optional("duration", _duration, "In seconds."); }

private:
    void OnEnter() override;

    FloatData _duration = 1;
};

class WaitFrames final : public Command {
public:
    void Describe(Fields& fields) override { fields.Optional("frameCount", _frameCount); }

private:
    void OnEnter() override { StartRoutine(WaitAndContinue()); }
    Engine::Task<> WaitAndContinue();

    IntegerData _frameCount = 1;
};

class Quit final : public Command {
    void OnEnter() override;
};

} // namespace Narrex
