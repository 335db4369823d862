/*
 * Compares story variables to choose a branch, and counts loops. The conditions take their fields
 * through Describe, can report a bad story in OnRead or Check, and answer EvaluateCondition when
 * the story runs. LoopRange also changes state: its PreEvaluate moves the counter and must come
 * before EvaluateCondition tests it.
 */
#include "story/conditions/VariableConditions.h"

#include "engine/core/Text.h"
#include "story/engine/Block.h"

namespace Narrex {

// Equality is accepted for every type, so only the other operators are questioned, and Contains is
// refused whatever the type. Returning early on an incomplete expression also keeps the null
// variable from being dereferenced below.
void ConditionExpression::OnRead(StoryReader& reader) const {
    using enum CompareOperator;
    if (!IsComplete() || compareOperator == Equals || compareOperator == NotEquals) {
        return;
    }
    if (compareOperator == Contains || !anyVar.variable->IsComparisonSupported()) {
        reader.Problem("a variable of type {0} has no {1}: use another compareOperator", anyVar.variable->TypeName(),
                       Engine::NameOf(compareOperator));
    }
}

QString ConditionExpression::Summary() const {
    return IsComplete() ? Engine::Format("{0} {1} {2}", anyVar.variable->Key,
                                         GetCompareOperatorDescription(compareOperator), anyVar.GetDataDescription())
                        : "Invalid Condition";
}

void If::Describe(Fields& fields) {
    fields.Optional("conditions", _conditions, "At least one comparison.");
    fields.Optional("anyOrAllConditions", _anyOrAll);
}

bool If::HasNeededProperties() const {
    return Holds(AnyOrAll::AllOf_AND, _conditions, &ConditionExpression::IsComplete);
}

QString If::GetSummary() const {
    return HasNeededProperties() ? Joined(_anyOrAll, Summaries(_conditions)) : "Error: No variable selected";
}

void IfAdvanced::Describe(Fields& fields) {
    fields.Optional("mainGroup", _main.expressions, "An empty group is true.");
    fields.Optional("mainGroupOperator", _main.mode);
    fields.Optional("extraGroup", _extra.expressions, "An empty group is true.");
    fields.Optional("extraGroupOperator", _extra.mode);
    fields.Optional("linkOperator", _linkOperator, "Whether one group or both must be true.");
}

bool IfAdvanced::EvaluateCondition() {
    return Holds(_linkOperator, std::array{_main.IsTrue(), _extra.IsTrue()}, std::identity());
}

QString IfAdvanced::GetSummary() const {
    QStringList groups;
    // Only filled groups are shown. The parentheses keep a group's own operator apart from the one
    // that links the groups.
    for (const Group* group : {&_main, &_extra}) {
        if (!group->expressions.empty()) {
            groups.append('(' + Joined(group->mode, Summaries(group->expressions)) + ')');
        }
    }
    return groups.isEmpty() ? "Error: No variable selected" : Joined(_linkOperator, groups);
}

void LoopRange::Describe(Fields& fields) {
    fields.Optional("startingValue", _startingValue);
    fields.Required("endValue", _endValue, "The loop stops before this value.");
    fields.Optional("counter", _counter, "A variable to count in.");
    fields.Optional("step", _step, "Subtracted when the loop counts down.");
}

void LoopRange::Check(StoryReader& reader) {
    Condition::Check(reader);
    // A step taken from a variable may change inside the loop; the executor bounds what it leaves going. The loop
    // chooses its direction by its ends, so a step below 1 counts away from endValue, or not at all.
    if (!_step.reference && _step.literal < 1) {
        reader.Problem(Engine::Format("step: a step of {0} never reaches endValue, so the loop would go round for "
                                      "ever: count by 1 or more",
                                      _step.literal));
    }
}

void LoopRange::PreEvaluate() {
    // Read before the counter changes, since it is both the value that Revert puts back and the
    // number that the step is applied to.
    const int before = _counter.Value();
    ParentBlock->RecordBranch({.EndCommandIndex = CommandIndex - 1,
                               .ResumeIndex = CommandIndex - 1,
                               .Revert = [this, before] { _counter.SetValue(before); }});
    // Coming from the matching end command means another pass, so the counter moves by a step;
    // coming from elsewhere starts the count afresh. From 0 to 5 with step 2 the passes see 0, 2
    // and 4; 6 fails the test and stays in the counter.
    if (ParentBlock->GetPreviousActiveCommand() == FindMatchingEndCommand()) {
        const SetOperator count = CountsDown() ? SetOperator::Subtract : SetOperator::Add;
        _counter.SetValue(*IntegerVariable::Compute(count, before, _step.Value()));
    } else {
        _counter.SetValue(_startingValue.Value());
    }
}

// The comparison is strict: 3 down to 0 with step 1 runs with 3, 2 and 1. Equal ends count as
// upwards and give no pass.
bool LoopRange::EvaluateCondition() {
    return CountsDown() ? _counter.Value() > _endValue.Value() : _counter.Value() < _endValue.Value();
}

} // namespace Narrex
