#pragma once

#include "story/engine/Authoring.h"
#include "story/engine/BlockExecutor.h"
#include "story/handlers/EventHandler.h"
#include "story/journal/EffectJournal.h"

namespace Narrex {

/// A named list of commands. Saves and choices know it by its name.
class Block {
public:
    Block(Flowchart& flowchart, QString name) : BlockName(std::move(name)), _flowchart(flowchart), _executor(*this) {}

    const QString BlockName;
    int ItemId = UnassignedId;
    QString Description;
    Node Layout;

    void Describe(Fields& fields);
    Flowchart& GetFlowchart() const { return _flowchart; }

    Command& AddCommand(std::unique_ptr<Command> command);
    const std::vector<std::unique_ptr<Command>>& CommandList() const { return _commandList; }
    int CommandCount() const { return static_cast<int>(_commandList.size()); }
    Command& CommandAt(int index) const { return *_commandList[index]; }
    /// Readies the block for running, once all commands are added.
    void SetExecutionInfo();
    void UpdateIndentLevels();
    bool IsExecutionInfoSet() const { return _executionInfoSet; }

    EventHandler& SetEventHandler(std::unique_ptr<EventHandler> handler);
    EventHandler* GetEventHandler() const { return _eventHandler.get(); }

    /// The index of the first label with that key, or -1.
    int GetLabelIndex(const QString& labelKey, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive) const;
    /// The index of the command with a saved id. When the episode has lost that command since, the number serves as an
    /// index if it can; otherwise the block begins anew.
    int IndexOfSavePoint(int itemId) const;
    std::vector<Block*> GetConnectedBlocks() const;

    /// Runs the block from a command index, unless it is running.
    void StartExecution(int commandIndex = 0) { Execute(commandIndex); }
    /// The same, with an action for when the block is idle again. False when it was refused.
    bool Execute(int commandIndex, Engine::Action onComplete = {});
    void Stop() { _executor.Stop(); }
    void StartWaitForSayCommand() { _executor.StartWaitForSayCommand(); }
    BlockExecutor& Executor() { return _executor; }
    /// Notes a leap in the scene's journal.
    void RecordBranch(BranchRecord record) const;

    ExecutionState State() const { return _executor.State().State; }
    bool IsExecuting() const { return _executor.State().IsExecuting(); }
    std::int64_t GetExecutionCount() const { return _executor.State().ExecutionCount; }
    Command* ActiveCommand() const { return _executor.State().ActiveCommand; }
    int PreviousActiveCommandIndex() const { return _executor.State().PreviousActiveCommandIndex; }
    /// Before a run's second command these give none, none and -1.
    Command* GetPreviousActiveCommand() const;
    const std::type_info* GetPreviousActiveCommandType() const;
    int GetPreviousActiveCommandIndent() const;

private:
    Flowchart& _flowchart;
    std::vector<std::unique_ptr<Command>> _commandList;
    std::vector<int> _labelIndexes;
    std::unique_ptr<EventHandler> _eventHandler;
    bool _executionInfoSet = false;
    BlockExecutor _executor;
};

} // namespace Narrex
