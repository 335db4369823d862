#include "story/variables/SetVariable.h"

#include "data/records/SerializedVariable.h"
#include "story/engine/Flowchart.h"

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
    if (variable && _setOperator != SetOperator::Assign && !variable->IsArithmeticSupported(_setOperator)) {
        reader.Problem("a variable of type {0} has no {1}: use another setOperator", variable->TypeName(),
                       Engine::NameOf(_setOperator));
    }
}

SetOperator SetVariable::Revert(SetOperator setOperator) {
    using enum SetOperator;
    constexpr std::array inverses{Assign, Negate, Subtract, Add, Divide, Multiply};
    return inverses.at(static_cast<std::size_t>(setOperator));
}

void SetVariable::OnEnter() {
    if (const Variable* variable = _anyVar.variable) {
        _anyVar.SetOp(IsReversing() ? Revert(_setOperator) : _setOperator);
        SaveWithEpisode(*variable);
    }
    Continue();
}

} // namespace Narrex
