#pragma once

#include "story/engine/Command.h"
#include "story/variables/AnyVariableAndDataPair.h"

namespace Narrex {

class StoryDB;
struct StoryAsset;

/// Changes a variable and saves it with the episode. Walking back over it undoes the four arithmetic operators.
class SetVariable final : public Command {
public:
    void Describe(Fields& fields) override;
    void Check(StoryReader& reader) override;

    /// The operator that undoes another; Assign and Negate have none but themselves.
    static SetOperator Revert(SetOperator setOperator);

private:
    void OnEnter() override;
    void SaveStat(const StoryDB& storyDB, const StoryAsset& alias) const;
    void ShowNotice(const StoryAsset* alias) const;

    AnyVariableAndDataPair _anyVar;
    SetOperator _setOperator = SetOperator::Assign;
    bool _hide = false;
};

} // namespace Narrex
