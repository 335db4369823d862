#include "story/engine/BlockExecutor.h"

#include "engine/async/Wait.h"
#include "engine/core/FlagText.h"
#include "engine/core/Runtime.h"
#include "story/engine/Flowchart.h"
#include "story/engine/Signals.h"
#include "story/journal/SceneStateController.h"

#include <QScopedValueRollback>

namespace Narrex {
namespace {

namespace Log = Engine::Log;

/// An endless loop must not freeze the window, nor a ring of calls fill the stack.
constexpr int MaxCommandsInFrame = 10'000;
constexpr int MaxNestedRuns = 64;
/// A loop that spends every frame's share for this many frames in a row never waits, and is stopped. A long loop that
/// ends is done before; one that does not has written a few megabytes of log by then, a line or two a command.
constexpr int SpentFramesBeforeStop = 3;

/// The resume index of the record that marks where a run began.
constexpr int RunBeginning = std::numeric_limits<int>::min();

} // namespace

/// What the runs of all blocks have in common.
struct BlockExecutor::Shared {
    BlockSignals& blockSignals = Engine::AppState<BlockSignals>();
    const Engine::MainLoop& loop = Engine::MainLoop::Current();
    std::int64_t entries = 0;
    std::int64_t frame = 0;
    int commandsInFrame = 0;
    int nestedRuns = 0;
    /// The run that the frame's routines advance, in which all the runs inside one another are started.
    BlockExecutor* outermostRun = nullptr;
    std::int64_t lastSpentFrame = -1;
    int spentFramesInRow = 0;

    /// Counts a command; how many the frame has had.
    int CountCommand() {
        if (std::exchange(frame, loop.FrameCount()) != loop.FrameCount()) {
            commandsInFrame = 0;
        }
        return ++commandsInFrame;
    }

    /// Notes that this frame has no commands left to give; true when that has been so frame after frame.
    bool IsSpentFrameAfterFrame() {
        if (const std::int64_t now = loop.FrameCount(); now != lastSpentFrame) {
            spentFramesInRow = lastSpentFrame == now - 1 ? spentFramesInRow + 1 : 1;
            lastSpentFrame = now;
        }
        if (spentFramesInRow < SpentFramesBeforeStop) {
            return false;
        }
        spentFramesInRow = 0;
        return true;
    }
};

BlockExecutor::BlockExecutor(Block& block) : _block(block), _flowchart(block.GetFlowchart()) {}

bool BlockExecutor::Execute(int commandIndex, Engine::Action onComplete) {
    if (!Begin(std::move(onComplete))) {
        return false;
    }
    const int index = std::clamp(commandIndex, 0, _block.CommandCount());
    _block.RecordBranch({.EndCommandIndex = index - 1, .ResumeIndex = RunBeginning});
    Launch(index, false);
    return true;
}

bool BlockExecutor::Resume(int commandIndex) {
    if (!Begin({})) {
        return false;
    }
    _block.RecordBranch({.EndCommandIndex = -1, .ResumeIndex = RunBeginning});
    Launch(commandIndex, false);
    return true;
}

bool BlockExecutor::WalkBack(int lastIndex, Engine::Action onComplete) {
    if (!Begin(std::move(onComplete))) {
        return false;
    }
    Launch(Before(lastIndex + 1), true);
    return true;
}

bool BlockExecutor::Begin(Engine::Action onComplete) {
    if (_state.IsExecuting()) {
        Log::Warning("{0} cannot be executed, it is already running.", _block.BlockName);
        return false;
    }
    if (!_flowchart.IsEnabled()) {
        Log::Warning("{0} cannot be executed, its flowchart is disabled.", _block.BlockName);
        return false;
    }
    if (_flowchart.IsHalted()) {
        Log::Warning("{0} cannot be executed, its story was stopped.", _block.BlockName);
        return false;
    }
    _shared = &Engine::AppState<Shared>();
    _lastOnCompleteAction = std::move(onComplete);
    if (!_block.IsExecutionInfoSet()) {
        _block.SetExecutionInfo();
    }

    const auto [startBlock, startNumber] = _flowchart.GetStartBlock();
    _startIndex = startBlock == &_block ? std::optional(_block.IndexOfSavePoint(startNumber)) : std::nullopt;
    const auto& commands = _block.CommandList();
    const auto line = std::ranges::find_if(commands, [](const auto& each) { return each->IsLine() && each->Enabled; });
    _firstSayCommandIndex = line == commands.end() ? -1 : (*line)->CommandIndex;
    if (_firstSayCommandIndex >= 0) {
        Log::Info("[BlockExecutor] FirstSayCommandIndex: {0}", _firstSayCommandIndex);
    }
    return true;
}

void BlockExecutor::Launch(int index, bool reversing) {
    _state.StartExecution();
    const std::int64_t run = _state.ExecutionCount;
    _index = index - 1;
    _jumpToCommandIndex = index;
    _continuedReversing = reversing;
    _flowchart.SelectedBlock = &_block;
    _shared->blockSignals.DoBlockStart(_block);
    _flowchart.StartRoutine(Run(run));
}

Engine::Task<> BlockExecutor::Run(std::int64_t run) {
    while (Advance(run)) {
        co_await Engine::NextFrame();
    }
}

/// Goes as far as this frame allows; false when the run is over.
bool BlockExecutor::Advance(std::int64_t run) {
    if (_shared->nestedRuns >= MaxNestedRuns) {
        // A ring of calls goes on next frame, as a loop does that has had the frame's share.
        return !(_shared->IsSpentFrameAfterFrame() && StopRunaway());
    }
    const QScopedValueRollback outermost(_shared->outermostRun,
                                         _shared->nestedRuns == 0 ? this : _shared->outermostRun);
    const QScopedValueRollback nested(_shared->nestedRuns, _shared->nestedRuns + 1);
    bool frameFull = false;
    while (_state.IsExecuting() && _state.ExecutionCount == run) {
        if (_jumpToCommandIndex == Waiting || frameFull) {
            return true;
        }
        LeaveCommand();
        if (Command* command = NextCommand()) {
            const int count = _shared->CountCommand();
            frameFull = count >= MaxCommandsInFrame;
            Enter(*command);
            // The run that takes the frame's last command is taken for the one that never waits; when it was started
            // inside another run, that run is the loop, as it starts it again and again, and is named with the
            // command that started it.
            if (count == MaxCommandsInFrame && _shared->IsSpentFrameAfterFrame()) {
                BlockExecutor& looping = *_shared->outermostRun;
                if (&looping._flowchart != &_flowchart) {
                    StopRunaway();
                }
                return !looping.StopRunaway();
            }
        } else {
            ReturnToIdle();
        }
    }
    return false;
}

bool BlockExecutor::StopRunaway() {
    const int next = _jumpToCommandIndex;
    const Command* command = _state.ActiveCommand                        ? _state.ActiveCommand
                             : next >= 0 && next < _block.CommandCount() ? &_block.CommandAt(next)
                                                                         : nullptr;
    _flowchart.Halt(_block, command,
                    Engine::Format("it spent all of {0} frames in a row without waiting, so the story is stopped; let "
                                   "the loop wait for the reader (a line, a choice, a Wait of more than 0) or give it "
                                   "an end that it reaches",
                                   SpentFramesBeforeStop));
    return true;
}

void BlockExecutor::SetJumpToCommandIndex(int index) {
    _jumpToCommandIndex = index;
    _continuedReversing = _flowchart.Revert();
    _turn.EndAll();
}

void BlockExecutor::LeaveCommand() {
    Command* command = _state.ActiveCommand;
    if (!command) {
        return;
    }
    command->IsExecuting = false;
    _turn.EndAll();
    if (SceneStateController* scene = _flowchart.SceneState()) {
        scene->Journal.EndTurn(command->ItemId, _continuedReversing);
    }
}

/// None when the run has left the block. After a walk backwards `_index` is then where that run had begun.
Command* BlockExecutor::NextCommand() {
    const bool reversing = _flowchart.Revert();
    int index = std::exchange(_jumpToCommandIndex, Waiting);
    if (index == StopRequest) {
        Log::Info("[BlockExecutor] Command requested stop with index {0}. Flowchart.Revert = {1}", index,
                  Engine::FlagText(reversing));
        index = -1;
    }
    const int direction = reversing ? -1 : 1;
    if (reversing != _continuedReversing) {
        // The slot names the command on the far side of a gap that the run now crosses the other way.
        index += direction;
    }

    SceneStateController* scene = reversing ? _flowchart.SceneState() : nullptr;
    while (true) {
        if (const auto resume = scene ? scene->RevertLastEffect(_block, index) : std::nullopt) {
            if (*resume == RunBeginning) {
                _index = index + 1;
                return nullptr;
            }
            index = *resume;
        } else if (index < 0 || index >= _block.CommandCount()) {
            _index = index < 0 ? 0 : _block.CommandCount() - 1;
            return nullptr;
        } else if (Command& command = _block.CommandAt(index); !command.IsSkipped()) {
            return &command;
        } else {
            index += direction;
        }
    }
}

void BlockExecutor::Enter(Command& command) {
    _index = command.CommandIndex;
    _state.SetActiveCommand(command);
    _lastEntry = ++_shared->entries;
    command.IsExecuting = true;
    UpdateBlockedFlags(_index);
    _shared->blockSignals.DoCommandExecute(_block, command, _index, _block.CommandCount());
    command.Execute();
    if (command.IsLine() && _flowchart.IsSteppingBack()) {
        _flowchart.SetRevert(false);
    }
}

void BlockExecutor::UpdateBlockedFlags(int index) {
    const auto isBeginning = [&](int at) {
        return !LastOnRevertAction && (at == 0 || at == _firstSayCommandIndex || at == _startIndex);
    };
    _flowchart.SetOneStepBackBlocked(isBeginning(index));
    _flowchart.SetRewindBlocked(isBeginning(index - 1));
}

void BlockExecutor::StartWaitForSayCommand() {
    // Any other command that has finished already is entered again, to undo its work.
    if (Command* command = _state.ActiveCommand; command && (_jumpToCommandIndex == Waiting || command->IsLine())) {
        command->Continue();
    }
}

void BlockExecutor::Stop() {
    if (!_state.IsExecuting()) {
        return;
    }
    const std::int64_t run = _state.ExecutionCount;
    if (Command* command = _state.ActiveCommand) {
        command->IsExecuting = false;
        _turn.EndAll();
        Engine::Guarded([command] { command->OnStopExecuting(); });
        _continuedReversing = false;
        LeaveCommand();
    }
    if (_flowchart.Revert()) {
        _flowchart.SetRevert(false);
    }
    if (_state.IsExecuting() && _state.ExecutionCount == run) {
        ReturnToIdle();
    }
}

void BlockExecutor::Abandon() {
    if (_state.ActiveCommand) {
        _state.ActiveCommand->IsExecuting = false;
    }
    _state.ReturnToIdle();
    _turn.EndAll();
}

void BlockExecutor::ReturnToIdle() {
    // Taken first, since whoever hears of the end may start the block again.
    const Engine::Action onComplete = std::exchange(_lastOnCompleteAction, {});
    _state.ReturnToIdle();
    if (_flowchart.Revert()) {
        EndWalk(onComplete, std::exchange(LastOnRevertAction, {}));
        return;
    }
    _shared->blockSignals.DoBlockEnd(_block);
    if (onComplete) {
        Log::Info("[ReturnToIdle] Invoke lastOnCompleteAction");
        onComplete();
    } else {
        Log::Info("[ReturnToIdle] lastOnCompleteAction is NULL");
        _flowchart.SetOneStepBackBlocked(true);
    }
    Log::Info("[ReturnToIdle] EXIT normal");
}

void BlockExecutor::EndWalk(const Engine::Action& onComplete, const Engine::Action& onRevert) {
    if (onRevert) {
        _shared->blockSignals.DoBlockEnd(_block);
        Log::Info("[ReturnToIdle] Invoke lastOnRevertAction");
        onRevert();
        if (_flowchart.IsSteppingBack()) {
            _flowchart.SetRevert(false);
            Log::Info("[ReturnToIdle] Revert set to FALSE after StopCoroutine");
        } else {
            Log::Info("[ReturnToIdle] waitForSayCommandCoroutine is NULL");
        }
        Log::Info("[ReturnToIdle] EXIT revert normal");
        return;
    }
    Log::Info("[ReturnToIdle] lastOnRevertAction is NULL → fallback to complete");
    if (onComplete) {
        _shared->blockSignals.DoBlockEnd(_block);
        Log::Info("[ReturnToIdle] Invoke lastOnCompleteAction (fallback)");
        onComplete();
    } else {
        Log::Info("[ReturnToIdle] Revert set to FALSE");
        _flowchart.SetRevert(false);
        Execute(_index);
        Log::Info("[ReturnToIdle] lastOnCompleteAction is NULL (fallback)");
    }
    Log::Info("[ReturnToIdle] EXIT revert fallback");
}

} // namespace Narrex
