/*
 * Supplies the arithmetic and ordering rules of the integer, float and Boolean variables. An empty
 * result tells the caller that the type does not have that operator.
 */
#include "story/variables/BasicVariables.h"

namespace Narrex {
namespace {

template <class Number>
std::optional<bool> IsInOrder(CompareOperator compareOperator, Number value, Number operand) {
    switch (compareOperator) {
    case CompareOperator::LessThan:
        return value < operand;
    case CompareOperator::GreaterThan:
        return value > operand;
    case CompareOperator::LessThanOrEquals:
        return value <= operand;
    case CompareOperator::GreaterThanOrEquals:
        return value >= operand;
    // Equality is not an ordering, so it ends up here with an empty result.
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<int> IntegerVariable::Compute(SetOperator setOperator, int value, int operand) {
    // Caught before Arithmetic, where an integer division by 0 would be undefined.
    if (setOperator == SetOperator::Divide && operand == 0) {
        return 0;
    }
    // 64 bits hold every intermediate result, and the cast then wraps it: 2147483647 + 1 becomes
    // -2147483648.
    return static_cast<int>(Arithmetic<std::int64_t>(setOperator, value, operand));
}

std::optional<bool> IntegerVariable::Order(CompareOperator compareOperator, int value, int operand) {
    return IsInOrder(compareOperator, value, operand);
}

std::optional<double> FloatVariable::Compute(SetOperator setOperator, double value, double operand) {
    return Arithmetic(setOperator, static_cast<float>(value), static_cast<float>(operand));
}

std::optional<bool> FloatVariable::Order(CompareOperator compareOperator, double value, double operand) {
    return IsInOrder(compareOperator, static_cast<float>(value), static_cast<float>(operand));
}

bool FloatVariable::Same(double value, double operand) {
    // A double 0.1 and the same number once rounded to single precision differ as doubles, but
    // count as equal here.
    return static_cast<float>(value) == static_cast<float>(operand);
}

std::optional<bool> BooleanVariable::Compute(SetOperator setOperator, bool, bool operand) {
    // The operand alone decides: Negate with true gives false.
    return setOperator == SetOperator::Negate ? std::optional(!operand) : std::nullopt;
}

} // namespace Narrex
