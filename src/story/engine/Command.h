#pragma once

#include "engine/async/Event.h"
#include "engine/container/Container.h"
#include "story/variables/BasicVariables.h"

#include <QColor>

namespace Narrex {

/// The item id of a block or command that has none yet.
constexpr int UnassignedId = -1;

/// A command's line in the story format.
struct CommandInfo {
    const char* Category = "";
    const char* CommandName = "Command";
    const char* HelpText = "";
    int Priority = 0;
};

/// One step of a story. It is made blank, filled from the fields it describes, and does its work in OnEnter, which
/// must end its turn, at once or later, with Continue or StopParentBlock. While the story reverses it is entered again,
/// and undoes what it did.
class Command {
public:
    Command() = default;
    virtual ~Command() = default;
    Q_DISABLE_COPY_MOVE(Command)

    CommandInfo Info;
    /// Unique among the flowchart's blocks and commands. Saves name a command by it.
    int ItemId = UnassignedId;
    Block* ParentBlock = nullptr;
    int CommandIndex = 0;
    int IndentLevel = 0;
    bool Enabled = true;
    bool IsExecuting = false;

    virtual void Describe(Fields&) {}
    /// Reports what no single field shows. Runs when the whole episode is read, also where there is no scene.
    virtual void Check(StoryReader&) {}

    /// Enters the command. An error is logged with its location and stops the block.
    void Execute();
    /// Goes on to the next command, or while reversing to the previous one. Ignored unless the command is executing.
    void Continue();
    void Continue(int nextCommandIndex);
    void StopParentBlock();

    /// The block was stopped in this command's turn.
    virtual void OnStopExecuting() {}
    virtual void OnReset() {}

    /// A line of dialogue: where one step back ends.
    virtual bool IsLine() const { return false; }
    /// Whether the executor passes over it.
    virtual bool IsSkipped() const { return !Enabled; }
    /// Whether the commands after it stand one level deeper, and whether it ends such a level.
    virtual bool OpenBlock() const { return false; }
    virtual bool CloseBlock() const { return false; }

    Flowchart& GetFlowchart() const;
    QString GetLocationIdentifier() const;
    QString GetFlowchartLocalizationId() const;
    void GetConnectedBlocks(std::vector<Block*>& blocks);
    bool HasReference(const Variable& variable);

    /// For editing tools.
    virtual QString GetSummary() const { return {}; }
    virtual QColor GetButtonColor() const { return Qt::white; }

protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}

    bool IsReversing() const;

    /// A service of the scene's container. When nothing is bound to it, the first raises an error.
    template <class T>
    T& Service() const {
        return Services().Resolve<T>();
    }
    template <class T>
    T* TryService() const {
        return Services().TryResolve<T>();
    }

    /// Owns what ends with this turn: when the command continues, is stepped back from, or its block is stopped.
    /// What must go on after that belongs to the flowchart.
    Engine::Owner& WhileExecuting() const;
    /// Runs a task for this turn. Its error is handled like one of OnEnter.
    void StartRoutine(Engine::Task<> routine);
    /// A callback that continues, unless this turn is over by then.
    Engine::Action Continuation();
    /// The same, for a command that may be told not to wait: then it continues now, and the callback does nothing.
    Engine::Action Continuation(bool waitUntilFinished);

    /// Continues at another index of the block, so that a walk backwards leaps from there to before this command.
    void JumpTo(int index);
    /// For Check: reports a literal label that the block lacks.
    static void CheckLabel(StoryReader& reader, const Block* block, const StringData& label,
                           Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

private:
    Engine::Container& Services() const;
    Engine::Task<> Guard(Engine::Task<> routine);
    void Fail(const std::exception& error);
};

} // namespace Narrex
