/*
 * Turns a table of named getters and setters into a story command that copies one property to or
 * from a variable. While the story is read, PropertyChoice resolves a property name to a line of
 * the table and keeps a pointer to it. When the command is entered, BaseVariableProperty calls
 * Transfer, which finds the subject and hands it to TransferWith. Because of that pointer, a table
 * must outlive its commands and must not grow or be reordered once they have been read.
 */
#pragma once

#include "engine/core/Find.h"
#include "story/format/StoryFormat.h"
#include "story/variables/AnyValue.h"

namespace Narrex {

/// One line of a property command's table. Getters and setters are members of `Of`, or functions of it.
template <class Of>
struct Property {
    using Subject = Of;

    /// It can be written when `getter` gives a reference that can be.
    template <class Getter, class Result = std::invoke_result_t<Getter, Of&>>
    Property(const char* propertyName, Getter getter) : name(propertyName), get(getter) {
        // A getter that returns float& makes the line writable, and the setter assigns through
        // that reference. One that returns float or const float& leaves `set` empty, which marks
        // the line read only.
        if constexpr (std::is_lvalue_reference_v<Result> && !std::is_const_v<std::remove_reference_t<Result>>) {
            set = [getter](Of& subject, const AnyValue& value) {
                std::invoke(getter, subject) = As<std::decay_t<Result>>(value);
            };
        }
    }

    template <class Getter, class Setter>
    Property(const char* propertyName, Getter getter, Setter setter) : name(propertyName), get(getter) {
        // The value is converted to the type the getter returns, not to the setter's parameter
        // type, so the first must be convertible to the second.
        set = [setter](Of& subject, const AnyValue& value) {
            std::invoke(setter, subject, As<std::decay_t<std::invoke_result_t<Getter, Of&>>>(value));
        };
    }

    QString name;
    std::function<AnyValue(Of&)> get;
    std::function<void(Of&, const AnyValue&)> set;
};

template <class Of>
using Properties = std::vector<Property<Of>>;

/// A field that names a line of the table.
template <const auto& Table>
struct PropertyChoice {
    decltype(Table.data()) line = nullptr;
};

template <const auto& Table>
struct FieldKind<PropertyChoice<Table>> {
    static QString Name() {
        QStringList names;
        for (const auto& line : Table) {
            names.append(line.set ? line.name : line.name + " (read only)");
        }
        return "one of " + names.join(", ");
    }

    static void Read(const Engine::Json& json, PropertyChoice<Table>& choice, StoryReader&) {
        choice.line = Engine::FindNamed(Table, json.get<QString>());
        if (!choice.line) {
            throw Engine::Error("write it as {0}, not as {1}", Name(), Engine::ToText(json));
        }
    }
};

enum class GetOrSet { Get, Set };

constexpr auto EnumNames(GetOrSet) {
    return std::array{"Get", "Set"};
}

/// Copies a property into a variable, or the other way round. It always continues.
class BaseVariableProperty : public Command {
protected:
    void DescribeTransfer(Fields& fields);
    static void ReportUnsupported();

    virtual void Transfer() = 0;

    GetOrSet _getOrSet = GetOrSet::Get;
    Variable* _inOutVar = nullptr;

private:
    void OnEnter() final;
};

/// The command for the properties that `Table` lists of the values of the variable type `V`.
template <class V, const auto& Table>
class PropertyCommand final : public BaseVariableProperty {
    using Subject = std::decay_t<decltype(Table)>::value_type::Subject;

    void Describe(Fields& fields) override {
        fields.Required("target", _target);
        fields.Required("property", _property);
        DescribeTransfer(fields);
    }

    void Transfer() override {
        // When the subject is the variable's own value type, the work is done on a copy, so a Set
        // has to store it back. Otherwise the value refers to an object that is changed in place;
        // if it is null or of another class, the cast gives null and nothing is transferred or
        // logged.
        if constexpr (std::is_same_v<Subject, typename V::ValueType>) {
            Subject value = _target.Value();
            TransferWith(value);
            if (_getOrSet == GetOrSet::Set) {
                _target.SetValue(value);
            }
        } else if (auto* object = dynamic_cast<Subject*>(_target.Value().Get())) {
            TransferWith(*object);
        }
    }

    void TransferWith(Subject& subject) const {
        if (_property.line && _getOrSet == GetOrSet::Get) {
            Assign(*_inOutVar, _property.line->get(subject));
        } else if (_property.line && _property.line->set) {
            // Only a Set gets this far with a line, because a Get was handled above. A read-only
            // line has an empty `set` and falls through to the report.
            _property.line->set(subject, ValueOf(*_inOutVar));
        } else {
            ReportUnsupported();
        }
    }

    VariableData<V> _target;
    PropertyChoice<Table> _property;
};

template <class V, const auto& Table>
void AddProperty(StoryFormat& format, const char* name) {
    format.AddCommand<PropertyCommand<V, Table>>("Property", name, "Reads a property into a variable, or sets it.");
}

} // namespace Narrex
