/*
 * Applies an operator to a variable, saves the result and may show the player a notice. OnEnter
 * changes the variable first, so that the saves and the notice see the new value. A variable with
 * an alias in the StoryDB is a stat, which is also written to the player's record and gets a
 * notice of its own.
 */
#include "story/variables/SetVariable.h"

#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/records/Player.h"
#include "story/assets/StoryDB.h"
#include "story/engine/Flowchart.h"
#include "story/hud/UICreator.h"

namespace Narrex {
namespace {

void SaveWithEpisode(const Variable& variable) {
    Data::SerializedVariable::SetValue(variable.Key, variable.ToString(), variable.FullTypeName());
}

} // namespace

void SetVariable::Describe(Fields& fields) {
    _anyVar.DescribeWithin(fields);
    fields.Optional("setOperator", _setOperator, "A step back undoes all but Assign.");
    fields.Optional("hide", _hide, "Shows no notice.");
}

void SetVariable::Check(StoryReader& reader) {
    const Variable* variable = _anyVar.variable;
    // Assign is exempt from the question. Any other operator that the type lacks is reported while
    // the story is read, before the command can run.
    if (variable && _setOperator != SetOperator::Assign && !variable->IsArithmeticSupported(_setOperator)) {
        reader.Problem("a variable of type {0} has no {1}: use another setOperator", variable->TypeName(),
                       Engine::NameOf(_setOperator));
    }
}

SetOperator SetVariable::Revert(SetOperator setOperator) {
    using enum SetOperator;
    // Indexed by the operator's number, so the order must follow the enum: the entry for Add holds
    // Subtract, and the one for Subtract holds Add. A number past the end makes at() throw.
    constexpr std::array inverses{Assign, Negate, Subtract, Add, Divide, Multiply};
    return inverses.at(static_cast<std::size_t>(setOperator));
}

void SetVariable::OnEnter() {
    if (const Variable* variable = _anyVar.variable) {
        // Adding 5 on the way forward becomes subtracting 5 on the way back.
        _anyVar.SetOp(IsReversing() ? Revert(_setOperator) : _setOperator);
        SaveWithEpisode(*variable);
        const auto* storyDB = TryService<StoryDB>();
        // An alias is found only through a StoryDB, so SaveStat can dereference both.
        const StoryAsset* alias = storyDB ? storyDB->GetVariableAlias(variable->Key) : nullptr;
        if (alias) {
            SaveStat(*storyDB, *alias);
        }
        // Hiding and stepping back suppress the notice alone; the value is saved either way.
        if (!_hide && !IsReversing()) {
            ShowNotice(alias);
        }
    }
    Continue();
}

/// A stat is also shown outside the episode, so the save slot keeps it too.
void SetVariable::SaveStat(const StoryDB& storyDB, const StoryAsset& alias) const {
    const Variable& stat = *_anyVar.variable;
    if (!alias.lastStatKey.isEmpty()) {
        // This String variable remembers which stat changed last. Without such a variable the step
        // is skipped.
        if (auto* lastStat = GetFlowchart().GetVariable<StringVariable>(alias.lastStatKey)) {
            lastStat->SetValue(stat.Key);
            SaveWithEpisode(*lastStat);
        }
    }
    Data::Player::GetStoryInfo(storyDB.storyID).UpdateVariableValue(stat.Key, stat.ToString(), stat.FullTypeName());
    // Stores the whole player record, so it has to follow the update of the story's entry.
    Data::DBProcessor::SetData(Data::DataKeys::Player(), Data::Player::PlayerData().Serialize());
}

void SetVariable::ShowNotice(const StoryAsset* alias) const {
    auto* notices = TryService<UICreator>();
    if (!notices) {
        return;
    }
    const bool isFastMode = GetFlowchart().IsFastMode();
    if (alias) {
        // The description is the operand, not the new value, and for a referenced operand it is
        // that variable's key.
        notices->LoadNotice({alias->key, _anyVar.GetDataDescription(), alias->sprite}, _setOperator, isFastMode);
        Engine::Log::Info("add variable: {0}", alias->key);
    } else {
        notices->LoadNotice(_anyVar.variable->Key + Engine::NameOf(_setOperator), isFastMode);
    }
}

} // namespace Narrex
