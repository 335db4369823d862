#pragma once

#include "story/engine/BlockStateManager.h"

namespace Narrex {

/// Runs one block's commands, forwards or backwards. Commands that continue at once follow each other within a frame;
/// for any other the run looks once a frame whether it has said where to go next.
class BlockExecutor {
public:
    /// Values of the jump slot that are no index: the command is still at work; it stepped back from index 0.
    static constexpr int Waiting = -1;
    static constexpr int StopRequest = std::numeric_limits<int>::min();

    /// The slot's value for going on before the command at `index`.
    static constexpr int Before(int index) { return index > 0 ? index - 1 : StopRequest; }

    explicit BlockExecutor(Block& block);

    /// These refuse, with a warning, a block that is running. `onComplete` runs when the block is idle again.
    bool Execute(int commandIndex, Engine::Action onComplete = {});
    /// Takes a run up at a save point: the commands above it did run, in an earlier sitting, and can be walked into.
    bool Resume(int commandIndex);
    /// Walks a finished run backwards from the index that it ended on.
    bool WalkBack(int lastIndex, Engine::Action onComplete);

    void Stop();
    /// Leaves the block idle without telling anyone, for a flowchart that is going away.
    void Abandon();
    /// Leaves the active command for one step back. The first line that is entered ends it.
    void StartWaitForSayCommand();

    int JumpToCommandIndex() const { return _jumpToCommandIndex; }
    void SetJumpToCommandIndex(int index);

    const BlockStateManager& State() const { return _state; }
    /// The index of the last command that the latest run got to.
    int LastIndex() const { return _index; }
    /// Grows with every command entered in any block; the highest belongs to the block that entered one last.
    std::int64_t LastEntry() const { return _lastEntry; }
    /// Owns the work of the active command.
    Engine::Owner& Turn() { return _turn; }

    /// While this is set nothing blocks going back, and it runs in place of the completion when a walk has left the
    /// block's beginning.
    Engine::Action LastOnRevertAction;

private:
    struct Shared;

    bool Begin(Engine::Action onComplete);
    void Launch(int index, bool reversing);
    Engine::Task<> Run(std::int64_t run);
    bool Advance(std::int64_t run);
    /// Stops the story of a run that spends frame after frame without waiting. True, to end the run.
    bool StopRunaway();
    void LeaveCommand();
    Command* NextCommand();
    void Enter(Command& command);
    void UpdateBlockedFlags(int index);
    void ReturnToIdle();
    void EndWalk(const Engine::Action& onComplete, const Engine::Action& onRevert);

    Block& _block;
    Flowchart& _flowchart;
    Shared* _shared = nullptr;
    BlockStateManager _state;
    Engine::Action _lastOnCompleteAction;
    int _jumpToCommandIndex = Waiting;
    int _index = 0;
    int _firstSayCommandIndex = -1;
    /// The episode's start, when this is its block.
    std::optional<int> _startIndex;
    std::int64_t _lastEntry = 0;
    /// The direction when the slot was set.
    bool _continuedReversing = false;
    Engine::Owner _turn;
};

} // namespace Narrex
