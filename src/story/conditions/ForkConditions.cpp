/*
 * Branches a story by choices the player took earlier, alone or mixed with variable tests. Each
 * item answers for itself, and Holds combines the answers by the any-or-all mode. An incomplete
 * choice counts as not taken.
 */
#include "story/conditions/ForkConditions.h"

#include "data/records/Player.h"

namespace Narrex {

void ExpressionCondition::Describe(Fields& fields) {
    fields.Required("fork", fork, "The name of the block that the choice led to, or the choice's key.");
    fields.Required("series", series, "The episode, counted from 1.");
    fields.Required("season", season, "Counted from 1.");
}

bool ExpressionCondition::IsTrue() const {
    // The fields count from 1 but the lookup from 0: season 2, episode 5 is asked for as 1 and 4.
    // IsComplete goes first, so neither index can fall below 0.
    return IsComplete() && Data::Player::GotFork(season - 1, series - 1, fork);
}

QString ExpressionCondition::Summary() const {
    return Engine::Format("Выбор {0} в эпизоде {1} сезона {2}", fork, series, season);
}

void IfFork::Describe(Fields& fields) {
    fields.Required("conditions", _conditions, "The choices to ask about.");
    fields.Optional("anyOrAllConditions", _anyOrAll);
}

bool IfFork::HasNeededProperties() const {
    // One incomplete item is enough to fail, whereas IfVariableAndFork asks for just one complete
    // item in either list.
    return std::ranges::all_of(_conditions, &ExpressionCondition::IsComplete);
}

QString IfFork::GetSummary() const {
    return HasNeededProperties() ? Joined(_anyOrAll, Summaries(_conditions)) : "Error: No choice selected";
}

void IfVariableAndFork::Describe(Fields& fields) {
    fields.Optional("variableConditions", _variableConditions);
    fields.Optional("forkConditions", _forkConditions);
    fields.Optional("anyOrAllConditions", _anyOrAll, "Over the items of both lists.");
}

bool IfVariableAndFork::HasNeededProperties() const {
    return std::ranges::any_of(_variableConditions, &ConditionExpression::IsComplete) ||
           std::ranges::any_of(_forkConditions, &ExpressionCondition::IsComplete);
}

bool IfVariableAndFork::EvaluateCondition() {
    // One list for both kinds lets the mode span them: a variable test that holds and a choice not
    // taken give false under AllOf_AND and true under AnyOf_OR.
    std::vector<bool> results;
    std::ranges::transform(_variableConditions, std::back_inserter(results), &ConditionExpression::IsTrue);
    std::ranges::transform(_forkConditions, std::back_inserter(results), &ExpressionCondition::IsTrue);
    return Holds(_anyOrAll, results, std::identity());
}

QString IfVariableAndFork::GetSummary() const {
    return HasNeededProperties() ? Joined(_anyOrAll, Summaries(_variableConditions) + Summaries(_forkConditions))
                                 : "Error: No variable selected";
}

} // namespace Narrex
