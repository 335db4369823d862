/*
 * Declares the conditions that compare variables or count. A ConditionExpression makes one
 * comparison; If and IfAdvanced combine lists of them, While is an If that repeats, and LoopRange
 * keeps a counter instead of a list of comparisons.
 */
#pragma once

#include "story/conditions/Condition.h"
#include "story/variables/AnyVariableAndDataPair.h"

namespace Narrex {

/// One comparison of a variable.
struct ConditionExpression {
    CompareOperator compareOperator = CompareOperator::Equals;
    AnyVariableAndDataPair anyVar;

    void Describe(Fields& fields) {
        anyVar.DescribeWithin(fields);
        fields.Optional("compareOperator", compareOperator);
    }
    void OnRead(StoryReader& reader) const;

    // OnRead and Summary ask this first and go no further into the pair without a variable.
    bool IsComplete() const { return anyVar.variable; }
    bool IsTrue() const { return anyVar.Compare(compareOperator); }
    QString Summary() const;
};

/// The summaries of a list of expressions.
template <class Expression>
QStringList Summaries(const std::vector<Expression>& expressions) {
    QStringList summaries;
    std::ranges::transform(expressions, std::back_inserter(summaries), &Expression::Summary);
    return summaries;
}

// ElseIf and While are built on this class, so a change to its fields or its test reaches them
// too.
class If : public Condition {
public:
    void Describe(Fields& fields) override;
    bool HasNeededProperties() const override;
    QString GetSummary() const override;

private:
    bool EvaluateCondition() override { return Holds(_anyOrAll, _conditions, &ConditionExpression::IsTrue); }

    AnyOrAll _anyOrAll = AnyOrAll::AnyOf_OR;
    std::vector<ConditionExpression> _conditions;
};

using ElseIf = ElseIfOf<If>;

class While final : public If {
public:
    bool IsLooping() const override { return true; }
};

/// Two groups of comparisons, joined by AND or OR. An empty group is true.
class IfAdvanced final : public Condition {
public:
    void Describe(Fields& fields) override;
    QString GetSummary() const override;

private:
    struct Group {
        AnyOrAll mode = AnyOrAll::AnyOf_OR;
        std::vector<ConditionExpression> expressions;

        // The empty case is settled here, before Holds, so it is true under either mode.
        bool IsTrue() const { return expressions.empty() || Holds(mode, expressions, &ConditionExpression::IsTrue); }
    };

    bool EvaluateCondition() override;

    Group _main;
    Group _extra;
    AnyOrAll _linkOperator = AnyOrAll::AnyOf_OR;
};

/// Counts from one number towards another, up or down, and stops before it.
class LoopRange final : public Condition {
public:
    void Describe(Fields& fields) override;
    void Check(StoryReader& reader) override;
    bool IsLooping() const override { return true; }

private:
    void PreEvaluate() override;
    bool EvaluateCondition() override;
    // Worked out from the current ends at each call, so ends taken from variables can turn the
    // loop around between passes.
    bool CountsDown() const { return _startingValue.Value() > _endValue.Value(); }

    IntegerData _startingValue;
    IntegerData _endValue;
    IntegerData _counter;
    // A distance, not a direction: a step of 1 takes 5 to 4 when the loop counts down.
    IntegerData _step = 1;
};

} // namespace Narrex
