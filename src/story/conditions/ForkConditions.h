/*
 * Declares the tests on choices the player made: a record describes one choice, and two conditions
 * combine such records, the second with variable tests too.
 */
#pragma once

#include "story/conditions/VariableConditions.h"

namespace Narrex {

/// Whether the player took a choice in some episode of the active save slot.
struct ExpressionCondition {
    QString fork;
    // Counted from 1, so 0 stands for not set and keeps the record incomplete.
    int series = 0;
    int season = 0;

    void Describe(Fields& fields);
    bool IsComplete() const { return !fork.isEmpty() && series > 0 && season > 0; }
    bool IsTrue() const;
    QString Summary() const;
};

// Not final, since ElseIfOf derives from it to make ElseIfFork.
class IfFork : public Condition {
public:
    void Describe(Fields& fields) override;
    bool HasNeededProperties() const override;
    QString GetSummary() const override;

private:
    bool EvaluateCondition() override { return Holds(_anyOrAll, _conditions, &ExpressionCondition::IsTrue); }

    AnyOrAll _anyOrAll = AnyOrAll::AnyOf_OR;
    std::vector<ExpressionCondition> _conditions;
};

using ElseIfFork = ElseIfOf<IfFork>;

class IfVariableAndFork final : public Condition {
public:
    void Describe(Fields& fields) override;
    bool HasNeededProperties() const override;
    QString GetSummary() const override;

private:
    bool EvaluateCondition() override;

    // Starts as AllOf_AND, while IfFork starts as AnyOf_OR.
    AnyOrAll _anyOrAll = AnyOrAll::AllOf_AND;
    std::vector<ConditionExpression> _variableConditions;
    std::vector<ExpressionCondition> _forkConditions;
};

} // namespace Narrex
