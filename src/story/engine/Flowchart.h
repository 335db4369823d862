#pragma once

#include "story/engine/Block.h"
#include "story/engine/StringSubstituter.h"

#include <QHash>

namespace Narrex {

class IPlayFlowController;
class SceneStateController;
enum class PlayFlowMode;

/// The story graph of one scene: its blocks and its variables. It is filled, by LoadEpisode, before it is enabled.
class Flowchart final : public Engine::SceneObject, public ISubstitutionHandler {
public:
    /// Leaves room for the ids that are handed out to items without one.
    static constexpr int MaxItemId = 999'999'999;

    /// A flowchart that is only checked needs none of the three. Without a play-flow controller it never reverses.
    Flowchart(const QString& name, Engine::Container* services, IPlayFlowController* playFlow,
              SceneStateController* sceneState);

    /// The enabled flowcharts.
    static const std::vector<Flowchart*>& CachedFlowcharts();

    /// What the episode was read against, with its own sections.
    StoryContext Story;
    QString Description;
    QString LocalizationId;
    FlowchartView Layout;
    /// The block that was started last.
    Block* SelectedBlock = nullptr;
    /// Raised once, with the block and the command that went wrong, when the story is stopped for good.
    Engine::Event<const Block&, const Command*> OnHalted;

    void Describe(Fields& fields);
    Engine::Container& Services() const;
    SceneStateController* SceneState() const { return _sceneState; }

    /// Whether the story is being walked backwards.
    bool Revert() const;
    /// True asks for one step back; false returns to reading by hand.
    void SetRevert(bool revert);
    bool IsSteppingBack() const;
    bool IsFastMode() const;
    void SetOneStepBackBlocked(bool blocked);
    void SetRewindBlocked(bool blocked);

    /// Starts or resumes the episode. The number is a command's item id, or 0 for the block's beginning.
    void SetStartBlock(Block* block, int commandNumber);
    std::pair<Block*, int> GetStartBlock() const { return {_startBlock, _startCommandNumber}; }

    Block& CreateBlock(const QString& name);
    const std::vector<std::unique_ptr<Block>>& Blocks() const { return _blocks; }
    Block* FindBlock(const QString& name) const { return _blocksByName.value(name); }
    bool HasBlock(const QString& name) const { return _blocksByName.contains(name); }
    int NextItemId() const;

    /// False, with the reason logged, for no block, another flowchart's, and one that is running.
    bool ExecuteBlock(Block* block, int commandIndex = 0, Engine::Action onComplete = {});
    void ExecuteBlock(const QString& name);
    bool ExecuteIfHasBlock(const QString& name);
    void StopBlock(const QString& name);
    void StopAllBlocks();
    /// Stops every block and starts none from now on, for a story that has gone wrong at the block's command. The
    /// problem says what went wrong and what to mend.
    void Halt(const Block& block, const Command* command, const QString& problem);
    bool IsHalted() const { return _halted; }
    std::vector<Block*> GetExecutingBlocks() const;
    bool HasExecutingBlocks() const { return !GetExecutingBlocks().empty(); }

    /// Starts the blocks that wait for the message: this flowchart's, or those of every flowchart.
    void SendNarrexMessage(const QString& message);
    static void BroadcastNarrexMessage(const QString& message);

    Variable& AddVariable(const QString& key, std::unique_ptr<Variable> variable);
    const std::vector<std::unique_ptr<Variable>>& Variables() const { return _variables; }
    Variable* GetVariable(const QString& key) const { return _variablesByKey.value(key); }
    bool HasVariable(const QString& key) const { return _variablesByKey.contains(key); }
    int VariableCount() const { return static_cast<int>(_variables.size()); }
    QStringList GetVariableNames() const;
    std::vector<Variable*> GetPublicVariables() const;

    /// None for a variable of another type; none with a warning for a missing one.
    template <class V>
    V* GetVariable(const QString& key) const {
        return dynamic_cast<V*>(GetVariableOrWarn(key));
    }

    template <class V>
    std::vector<V*> GetVariables() const {
        std::vector<V*> found;
        for (const auto& variable : _variables) {
            if (V* match = variable->As<V>()) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// Without such a variable the first gives the type's blank value, and the second does nothing.
    template <class V>
    V::ValueType GetValue(const QString& key) const {
        const V* variable = GetVariable<V>(key);
        return variable ? variable->Value() : typename V::ValueType{};
    }

    template <class V>
    void SetValue(const QString& key, const V::ValueType& value, SetOperator setOperator = SetOperator::Assign) {
        if (V* variable = GetVariable<V>(key)) {
            variable->Apply(setOperator, value);
        }
    }

    bool GetBooleanVariable(const QString& key) const;
    int GetIntegerVariable(const QString& key) const;
    double GetFloatVariable(const QString& key) const;
    QString GetStringVariable(const QString& key) const;
    void SetBooleanVariable(const QString& key, bool value);
    void SetIntegerVariable(const QString& key, int value);
    void AddIntegerVariable(const QString& key, int amount);
    void SetFloatVariable(const QString& key, double value);
    void SetStringVariable(const QString& key, const QString& value);

    void Reset(bool resetCommands, bool resetVariables);

    /// Fills in the markers {$key} of this flowchart's private variables, and of every flowchart's public ones.
    QString SubstituteVariables(QString text) const;
    bool SubstituteStrings(QString& text) override;
    /// The variables that the text's markers name.
    std::vector<Variable*> DetermineSubstituteVariables(QString text) const;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    void CheckItemIds();
    void OnPlaybackModeChanged(PlayFlowMode mode);
    bool MayStart(const Block* block) const;
    Block* FindBlockOrComplain(const QString& name) const;
    Variable* GetVariableOrWarn(const QString& key) const;
    bool Substitute(QString& text, VariableScope scope) const;
    void LogSet(const char* property, bool value) const;
    void ForEachHandler(const std::function<void(EventHandler&)>& visit) const;

    Engine::Container* _services;
    IPlayFlowController* _playFlow;
    SceneStateController* _sceneState;
    std::vector<std::unique_ptr<Variable>> _variables;
    QHash<QString, Variable*> _variablesByKey;
    std::vector<std::unique_ptr<Block>> _blocks;
    QHash<QString, Block*> _blocksByName;
    Block* _startBlock = nullptr;
    int _startCommandNumber = 0;
    bool _halted = false;
};

} // namespace Narrex
