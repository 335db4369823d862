#pragma once

#include "story/variables/Variable.h"

namespace Narrex {

/// A value holder: a command's field that is a literal or stands for a variable of type `V`.
template <class V>
struct VariableData {
    using T = V::ValueType;

    VariableData(T value = {}) : literal(std::move(value)) {}

    const T& Value() const { return reference ? reference->Value() : literal; }
    void SetValue(T value) {
        if (reference) {
            reference->SetValue(std::move(value));
        } else {
            literal = std::move(value);
        }
    }

    /// The variable's key, or the literal as text.
    QString GetDescription() const { return reference ? reference->Key : V::TextOf(literal); }

    V* reference = nullptr;
    T literal;
};

namespace Detail {
/// The key of a holder that is written as {"variable": key}; none for a literal.
inline const Engine::Json* ReferencedKey(const Engine::Json& json) {
    const auto key = json.find("variable");
    return key != json.end() && json.size() == 1 ? &*key : nullptr;
}
} // namespace Detail

template <class V>
struct FieldKind<VariableData<V>> {
    using Literal = FieldKind<typename V::ValueType>;

    static QString Name() { return Literal::Name() + R"(, or {"variable": key})"; }
    static void Read(const Engine::Json& json, VariableData<V>& data, StoryReader& reader) {
        if (const Engine::Json* key = Detail::ReferencedKey(json)) {
            FieldKind<V*>::Read(*key, data.reference, reader);
        } else {
            Literal::Read(json, data.literal, reader);
        }
    }
    static QString Show(const VariableData<V>& data) { return Literal::Show(data.literal); }
    static void Collect(const VariableData<V>& data, References& references) {
        FieldKind<V*>::Collect(data.reference, references);
    }
};

} // namespace Narrex
