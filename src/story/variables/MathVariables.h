/*
 * Defines the variables for colours, vectors, rotations and matrices, each with a Compute that
 * says which set operators it has. Colours and vectors run Arithmetic on one float at a time,
 * while rotations and matrices are handled whole. An empty result means that the operator is not
 * supported.
 */
#pragma once

#include "story/variables/BasicVariables.h"

#include <QColor>
#include <QMatrix4x4>
#include <QQuaternion>

namespace Narrex {

/// Works component by component, and keeps each between 0 and 1.
class ColorVariable final : public VariableBase<ColorVariable, QColor> {
public:
    static constexpr auto Type = "Color";

    static std::optional<QColor> Compute(SetOperator setOperator, const QColor& value, const QColor& operand) {
        // Negated components would be 0 or less, and clamping would turn each of them into 0.
        if (setOperator == SetOperator::Negate) {
            return std::nullopt;
        }
        // Alpha goes through this as well, so subtracting one opaque colour from another gives 1 -
        // 1 = 0, which is fully transparent.
        const auto component = [&](float (QColor::*get)() const) {
            const float result = Arithmetic(setOperator, (value.*get)(), (operand.*get)());
            // 0 / 0 is not a number and clamp would let it through, so it becomes 0 first. 0.5 / 0
            // is infinite and is clamped to 1, as is 0.8 + 0.5.
            return std::isnan(result) ? 0.0F : std::clamp(result, 0.0F, 1.0F);
        };
        return QColor::fromRgbF(component(&QColor::redF), component(&QColor::greenF), component(&QColor::blueF),
                                component(&QColor::alphaF));
    }
};

template <class Vector>
class VectorVariable final : public VariableBase<VectorVariable<Vector>, Vector> {
public:
    static constexpr auto Type = OneOf<Vector, QVector2D>   ? "Vector2"
                                 : OneOf<Vector, QVector3D> ? "Vector3"
                                                            : "Vector4";

    static std::optional<Vector> Compute(SetOperator setOperator, const Vector& value, const Vector& operand) {
        Vector result;
        // The count comes from the size, 12 / 4 = 3 for a QVector3D, so the type must consist of
        // nothing but floats.
        for (int index = 0; index < int{sizeof(Vector) / sizeof(float)}; ++index) {
            // Multiply is no dot product: (1, 2) times (3, 4) is (3, 8). Nothing is clamped here.
            result[index] = Arithmetic(setOperator, value[index], operand[index]);
        }
        return result;
    }
};

/// A rotation or a matrix, which Multiply composes.
template <class T>
class ComposedVariable final : public VariableBase<ComposedVariable<T>, T> {
public:
    static constexpr auto Type = OneOf<T, QQuaternion> ? "Quaternion" : "Matrix4x4";

    static std::optional<T> Compute(SetOperator setOperator, const T& value, const T& operand) {
        // The order matters, as these products do not commute: the result applies the operand
        // first and then the old value.
        return setOperator == SetOperator::Multiply ? std::optional<T>(value * operand) : std::nullopt;
    }
};

using Vector2Variable = VectorVariable<QVector2D>;
using Vector3Variable = VectorVariable<QVector3D>;
using Vector4Variable = VectorVariable<QVector4D>;
using QuaternionVariable = ComposedVariable<QQuaternion>;
using Matrix4x4Variable = ComposedVariable<QMatrix4x4>;

using ColorData = VariableData<ColorVariable>;
using Vector2Data = VariableData<Vector2Variable>;
using Vector3Data = VariableData<Vector3Variable>;
using Vector4Data = VariableData<Vector4Variable>;
using QuaternionData = VariableData<QuaternionVariable>;
using Matrix4x4Data = VariableData<Matrix4x4Variable>;

} // namespace Narrex
