#pragma once

#include "engine/content/Sprite.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"

#include <QColor>
#include <QMatrix4x4>
#include <QQuaternion>

#include <variant>

namespace Narrex {

class Variable;

/// A value on its way between a variable and a property or a method.
using AnyValue = std::variant<std::monostate, bool, int, double, QString, QColor, QVector2D, QVector3D, QVector4D,
                              QQuaternion, QMatrix4x4, Engine::Sprite, Engine::SceneObject*>;

/// Nothing for a contact.
AnyValue ValueOf(Variable& variable);
/// Raises an error, and leaves the variable as it is, when it cannot hold the value.
void Assign(Variable& variable, const AnyValue& value);

/// A whole number serves as any number. Otherwise a value of another type raises an error.
template <class T>
T As(const AnyValue& value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (const int* whole = std::get_if<int>(&value)) {
            return static_cast<T>(*whole);
        }
    }
    if (const auto* held = std::get_if<std::conditional_t<std::is_floating_point_v<T>, double, T>>(&value)) {
        return static_cast<T>(*held);
    }
    throw Engine::Error("the value is not of the type that is needed");
}

} // namespace Narrex
