#pragma once

#include "story/format/FieldKinds.h"

#include <any>

namespace Narrex {

/// Who substitutes a variable in texts: its own flowchart, every flowchart, or none. A global one shares its value
/// with all of its key and type for the whole run.
enum class VariableScope { Private, Public, Global };
constexpr auto EnumNames(VariableScope) {
    return std::array{"Private", "Public", "Global"};
}

enum class SetOperator { Assign, Negate, Add, Subtract, Multiply, Divide };
constexpr auto EnumNames(SetOperator) {
    return std::array{"Assign", "Negate", "Add", "Subtract", "Multiply", "Divide"};
}

enum class CompareOperator {
    Equals,
    NotEquals,
    LessThan,
    GreaterThan,
    LessThanOrEquals,
    GreaterThanOrEquals,
    Contains
};
constexpr auto EnumNames(CompareOperator) {
    return std::array{"Equals",           "NotEquals",           "LessThan", "GreaterThan",
                      "LessThanOrEquals", "GreaterThanOrEquals", "Contains"};
}

/// The operator's symbol, such as "<=".
QString GetCompareOperatorDescription(CompareOperator compareOperator);

/// A piece of story state that has a key in its flowchart.
class Variable {
public:
    Variable() = default;
    virtual ~Variable() = default;
    Q_DISABLE_COPY_MOVE(Variable)

    QString Key;
    VariableScope Scope = VariableScope::Private;

    /// None for a variable that only holds a value.
    Flowchart* GetFlowchart() const { return _flowchart; }

    /// As an episode names the type, such as "Integer".
    virtual const char* TypeName() const = 0;
    /// As a save names it, such as "Narrex.IntegerVariable".
    QString FullTypeName() const { return "Narrex." + QLatin1String(TypeName()) + "Variable"; }

    /// These take the value of `operand`, which must be of the same type.
    virtual void Apply(SetOperator setOperator, const Variable& operand) = 0;
    virtual bool Evaluate(CompareOperator compareOperator, const Variable& operand) const = 0;
    virtual bool IsArithmeticSupported(SetOperator) const { return false; }
    /// Whether values have an order.
    virtual bool IsComparisonSupported() const { return false; }

    virtual std::any GetValue() const = 0;
    virtual QString ToString() const = 0;

    /// Takes the value that OnReset returns to.
    virtual void OnStart() = 0;
    virtual void OnReset() = 0;

    /// A variable of this type that belongs to no flowchart.
    virtual std::unique_ptr<Variable> MakeBlank() const = 0;
    virtual Field ValueField() = 0;
    void Describe(Fields& fields);

    /// None when the variable is of another type.
    template <class V>
    V* As() {
        return dynamic_cast<V*>(this);
    }

protected:
    /// The store's variable of this key and type, which begins with this one's value.
    Variable& GlobalInstance(const std::function<void(Variable&)>& initialise) const;
    void ReportIncompatible(const char* operation, const Variable& operand) const;
    static void ReportUnsupported(SetOperator setOperator);
    static void ReportUnsupported(CompareOperator compareOperator);

private:
    friend class Flowchart;

    Flowchart* _flowchart = nullptr;
};

/// A variable type that can be assigned and tested for equality. `Self` says `static constexpr auto Type = "Name"`,
/// and may hide Compute, Order, Same and TextOf to do more.
template <class Self, class T>
class VariableBase : public Variable {
public:
    using ValueType = T;

    const T& Value() const { return Holder()._value; }
    void SetValue(T value) { Holder()._value = std::move(value); }

    void Apply(SetOperator setOperator, const T& operand) {
        if (setOperator == SetOperator::Assign) {
            SetValue(operand);
        } else if (std::optional<T> result = Self::Compute(setOperator, Value(), operand)) {
            SetValue(std::move(*result));
        } else {
            ReportUnsupported(setOperator);
        }
    }

    bool Evaluate(CompareOperator compareOperator, const T& operand) const {
        if (compareOperator == CompareOperator::Equals || compareOperator == CompareOperator::NotEquals) {
            return Self::Same(Value(), operand) == (compareOperator == CompareOperator::Equals);
        }
        const std::optional<bool> result = Self::Order(compareOperator, Value(), operand);
        if (!result) {
            ReportUnsupported(compareOperator);
        }
        return result.value_or(false);
    }

    void Apply(SetOperator setOperator, const Variable& operand) final {
        if (const T* value = ValueOf(operand, "Apply")) {
            Apply(setOperator, *value);
        }
    }

    bool Evaluate(CompareOperator compareOperator, const Variable& operand) const final {
        const T* value = ValueOf(operand, "Evaluate");
        return value && Evaluate(compareOperator, *value);
    }

    /// These give nothing for an operator that the type lacks.
    static std::optional<T> Compute(SetOperator, const T&, const T&) { return std::nullopt; }
    static std::optional<bool> Order(CompareOperator, const T&, const T&) { return std::nullopt; }
    static bool Same(const T& value, const T& operand) { return value == operand; }
    static QString TextOf(const T& value) { return FieldKind<T>::Show(value); }

    bool IsArithmeticSupported(SetOperator setOperator) const final {
        return Self::Compute(setOperator, _value, _value).has_value();
    }
    bool IsComparisonSupported() const final {
        return Self::Order(CompareOperator::LessThan, _value, _value).has_value();
    }

    const char* TypeName() const final { return Self::Type; }
    std::any GetValue() const final { return _value; }
    QString ToString() const final { return Self::TextOf(Value()); }
    void OnStart() final { _startValue = Value(); }
    void OnReset() final { SetValue(_startValue); }
    std::unique_ptr<Variable> MakeBlank() const final { return std::make_unique<Self>(); }
    Field ValueField() final { return {"value", &_value, FieldTypeOf<T>, "The value it begins with.", false}; }

private:
    /// Where the value is kept.
    VariableBase& Holder() const {
        if (Scope != VariableScope::Global) {
            return const_cast<VariableBase&>(*this);
        }
        if (!_global) {
            const auto initialise = [this](Variable& made) { static_cast<VariableBase&>(made)._value = _value; };
            _global = &static_cast<VariableBase&>(GlobalInstance(initialise));
        }
        return *_global;
    }

    const T* ValueOf(const Variable& operand, const char* operation) const {
        if (typeid(operand) != typeid(Self)) {
            ReportIncompatible(operation, operand);
            return nullptr;
        }
        return &static_cast<const Self&>(operand).Value();
    }

    T _value{};
    T _startValue{};
    mutable VariableBase* _global = nullptr;
};

namespace Detail {
/// Raises an error unless the episode has a variable of that key and, when one is given, of that type.
Variable& ReadVariableKey(const Engine::Json& json, StoryReader& reader, const char* type);
} // namespace Detail

/// A variable of the episode, by its key: `Variable*` for any, or `IntegerVariable*` and the like.
template <std::derived_from<Variable> V>
struct FieldKind<V*> {
    static constexpr const char* Type() {
        if constexpr (requires { V::Type; }) {
            return V::Type;
        }
        return nullptr;
    }

    static QString Name() { return Type() ? Engine::Format("a variable's key ({0})", Type()) : "a variable's key"; }
    static void Read(const Engine::Json& json, V*& variable, StoryReader& reader) {
        variable = &static_cast<V&>(Detail::ReadVariableKey(json, reader, Type()));
    }
    static void Collect(const V* variable, References& references) {
        if (variable) {
            references.variables.push_back(variable);
        }
    }
};

} // namespace Narrex
