#pragma once

#include "story/engine/Command.h"

namespace Narrex {

enum class ExecutionState { Idle, Executing };

/// Whether a block runs, and where it is.
struct BlockStateManager {
    ExecutionState State = ExecutionState::Idle;
    Command* ActiveCommand = nullptr;
    int PreviousActiveCommandIndex = -1;
    /// How many runs were started. It also tells a run whether it is still the block's own.
    std::int64_t ExecutionCount = 0;

    bool IsExecuting() const { return State == ExecutionState::Executing; }

    void StartExecution() {
        ++ExecutionCount;
        State = ExecutionState::Executing;
    }

    void SetActiveCommand(Command& command) {
        PreviousActiveCommandIndex = ActiveCommand ? ActiveCommand->CommandIndex : -1;
        ActiveCommand = &command;
    }

    void ReturnToIdle() {
        State = ExecutionState::Idle;
        ActiveCommand = nullptr;
    }
};

} // namespace Narrex
