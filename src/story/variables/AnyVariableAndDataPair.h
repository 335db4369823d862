#pragma once

#include "story/variables/Variable.h"

namespace Narrex {

/// A variable of any type with a value holder of that type: what a condition compares and SetVariable applies.
class AnyVariableAndDataPair {
public:
    Variable* variable = nullptr;

    /// Declares "variable" and "value" among the caller's own fields.
    void DescribeWithin(Fields& fields);

    /// False without a variable.
    bool Compare(CompareOperator compareOperator) const;
    void SetOp(SetOperator setOperator) const;
    /// The operand's key, or the literal as text.
    QString GetDataDescription() const;
    bool HasReference(const Variable& other) const { return variable == &other || _reference == &other; }

private:
    friend struct FieldKind<AnyVariableAndDataPair>;

    /// Needs a variable.
    Variable& Operand() const;

    Variable* _reference = nullptr;
    /// Kept in a variable of the same type, which is what knows how to read and apply it.
    mutable std::unique_ptr<Variable> _literal;
};

/// The pair's "value", which is read as whatever its variable holds.
template <>
struct FieldKind<AnyVariableAndDataPair> {
    static QString Name() { return R"(a value of the variable's type, or {"variable": key})"; }
    static void Read(const Engine::Json& json, AnyVariableAndDataPair& pair, StoryReader& reader);
    static void Collect(const AnyVariableAndDataPair& pair, References& references) {
        FieldKind<Variable*>::Collect(pair._reference, references);
    }
};

} // namespace Narrex
