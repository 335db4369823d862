#pragma once

#include "story/variables/VariableData.h"

namespace Narrex {

/// Wraps around on overflow. Dividing truncates, and dividing by 0 leaves 0.
class IntegerVariable final : public VariableBase<IntegerVariable, int> {
public:
    static constexpr auto Type = "Integer";
    static std::optional<int> Compute(SetOperator setOperator, int value, int operand);
    static std::optional<bool> Order(CompareOperator compareOperator, int value, int operand);
};

/// Computes and compares in single precision, in which 0.1 + 0.2 is 0.3.
class FloatVariable final : public VariableBase<FloatVariable, double> {
public:
    static constexpr auto Type = "Float";
    static std::optional<double> Compute(SetOperator setOperator, double value, double operand);
    static std::optional<bool> Order(CompareOperator compareOperator, double value, double operand);
    static bool Same(double value, double operand);
};

/// Negate gives the opposite of the operand, whatever the value was.
class BooleanVariable final : public VariableBase<BooleanVariable, bool> {
public:
    static constexpr auto Type = "Boolean";
    static std::optional<bool> Compute(SetOperator setOperator, bool value, bool operand);
    static QString TextOf(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
};

class StringVariable final : public VariableBase<StringVariable, QString> {
public:
    static constexpr auto Type = "String";
};

using IntegerData = VariableData<IntegerVariable>;
using FloatData = VariableData<FloatVariable>;
using BooleanData = VariableData<BooleanVariable>;
using StringData = VariableData<StringVariable>;
using StringDataMulti = StringData;

/// Every operator, for a type that has them all.
template <class T>
T Arithmetic(SetOperator setOperator, const T& value, const T& operand) {
    switch (setOperator) {
    case SetOperator::Assign:
        break;
    case SetOperator::Negate:
        return -value;
    case SetOperator::Add:
        return value + operand;
    case SetOperator::Subtract:
        return value - operand;
    case SetOperator::Multiply:
        return value * operand;
    case SetOperator::Divide:
        return value / operand;
    }
    return operand;
}

} // namespace Narrex
