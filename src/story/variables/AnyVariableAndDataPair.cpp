/*
 * Pairs a variable with an operand that is either another variable or a literal, and passes both
 * to the variable's own Evaluate or Apply. A referenced operand is looked at when the pair is
 * used, so it counts with its value at that moment.
 */
#include "story/variables/AnyVariableAndDataPair.h"

#include "engine/core/Log.h"
#include "story/variables/VariableData.h"

namespace Narrex {

void AnyVariableAndDataPair::DescribeWithin(Fields& fields) {
    // Declared ahead of "value", whose reading depends on the variable's type and is skipped while
    // there is no variable.
    fields.Required("variable", variable);
    fields.Optional("value", *this);
}

Variable& AnyVariableAndDataPair::Operand() const {
    // A pair without a "value" gets a blank variable of the right type as its operand, made on
    // first use.
    if (!_reference && !_literal) {
        _literal = variable->MakeBlank();
    }
    return _reference ? *_reference : *_literal;
}

bool AnyVariableAndDataPair::Compare(CompareOperator compareOperator) const {
    return variable && variable->Evaluate(compareOperator, Operand());
}

void AnyVariableAndDataPair::SetOp(SetOperator setOperator) const {
    if (variable) {
        variable->Apply(setOperator, Operand());
        Engine::Log::Info("SetOp");
    }
}

QString AnyVariableAndDataPair::GetDataDescription() const {
    return !variable ? "Null" : _reference ? _reference->Key : Operand().ToString();
}

void FieldKind<AnyVariableAndDataPair>::Read(const Engine::Json& json, AnyVariableAndDataPair& pair,
                                             StoryReader& reader) {
    if (!pair.variable) {
        return;
    }
    if (const Engine::Json* key = Detail::ReferencedKey(json)) {
        pair._reference = &Detail::ReadVariableKey(*key, reader, pair.variable->TypeName());
        return;
    }
    // The literal is read straight into the blank variable's own storage, by the reader for its
    // type.
    const Field literal = pair.Operand().ValueField();
    literal.type.read(json, literal.value, reader);
}

} // namespace Narrex
