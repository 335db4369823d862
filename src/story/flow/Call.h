#pragma once

#include "story/engine/Command.h"
#include "story/format/SceneRef.h"

namespace Narrex {

/// What becomes of the calling block. SaveThenStop also counts the called block as a choice taken.
enum class CallMode { Stop, Continue, WaitUntilFinished, StopThenCall, SaveThenStop };
constexpr auto EnumNames(CallMode) {
    return std::array{"Stop", "Continue", "WaitUntilFinished", "StopThenCall", "SaveThenStop"};
}

/// Runs another block. Only a call that was waited for is walked back into.
class Call final : public Command {
public:
    void Describe(Fields& fields) override;
    void Check(StoryReader& reader) override;

    /// None when it names a block of another flowchart.
    Block* Target() const;
    /// Where in the target the call starts.
    int StartIndexIn(const Block& target) const;
    CallMode Mode() const { return _callMode; }

private:
    void OnEnter() override;
    bool Start(Block* target, Engine::Action onComplete = {}) const;
    void CallAndWait(Block* target);
    void WalkBack(Block* target);
    Engine::Action Completion(Block* target);

    FlowchartRef _targetFlowchart;
    Block* _targetBlock = nullptr;
    /// In place of `_targetBlock`, for a block of another flowchart.
    QString _foreignBlock;
    StringData _startLabel;
    int _startIndex = 0;
    CallMode _callMode = CallMode::Stop;
    /// For each time the call was waited for, the index that the target ended on; nothing when it did not run.
    std::vector<std::optional<int>> _endings;
};

} // namespace Narrex
