/*
 * Moves values between typed story variables and the one variant that properties and methods
 * exchange. ValueOf and Assign both go through Visit, which finds the variable's concrete type and
 * runs a generic lambda on it. Values that offer Get() travel as a scene object pointer, and the
 * rest travel as they are.
 */
#include "story/variables/AnyValue.h"

#include "story/variables/MathVariables.h"
#include "story/variables/ObjectVariables.h"

namespace Narrex {
namespace {

// The fold stops at the first type that matches. Without a match, `visit` is not called and the
// result is false.
template <class... Types, class Visitor>
bool VisitAmong(Variable& variable, Visitor visit) {
    return ((variable.As<Types>() && (visit(*variable.As<Types>()), true)) || ...);
}

/// Calls `visit` with the variable as its own type. False when no AnyValue holds that type's values.
template <class Visitor>
bool Visit(Variable& variable, Visitor visit) {
    // The three contact variables are not in this list, which is why ValueOf leaves its result
    // empty for them and Assign raises its error.
    return VisitAmong<BooleanVariable, IntegerVariable, FloatVariable, StringVariable, ColorVariable, Vector2Variable,
                      Vector3Variable, Vector4Variable, QuaternionVariable, Matrix4x4Variable, SpriteVariable,
                      TextureVariable, SceneObjectVariable, TransformVariable, ObjectVariable, AnimatorVariable,
                      AudioSourceVariable, CollectionVariable, ColliderVariable, Collider2DVariable, MaterialVariable,
                      RigidBodyVariable, RigidBody2DVariable>(variable, visit);
}

} // namespace

AnyValue ValueOf(Variable& variable) {
    AnyValue value;
    Visit(variable, [&](auto& typed) {
        if constexpr (requires { typed.Value().Get(); }) {
            value = static_cast<Engine::SceneObject*>(typed.Value().Get());
        } else {
            value = typed.Value();
        }
    });
    return value;
}

void Assign(Variable& variable, const AnyValue& value) {
    const bool assigned = Visit(variable, [&]<class V>(V& typed) {
        if constexpr (requires { typed.Value().Get(); }) {
            auto* object = As<Engine::SceneObject*>(value);
            const auto fitting = dynamic_cast<decltype(typed.Value().Get())>(object);
            // A null object passes and is stored as null. An object of the wrong class is refused
            // before SetValue, so the old value stays.
            if (object && !fitting) {
                throw Engine::Error("\"{0}\" is no {1}", object->Name(), V::Type);
            }
            typed.SetValue(fitting);
        } else {
            typed.SetValue(As<typename V::ValueType>(value));
        }
    });
    if (!assigned) {
        throw Engine::Error("only a handler can fill \"{0}\"", variable.Key);
    }
}

} // namespace Narrex
