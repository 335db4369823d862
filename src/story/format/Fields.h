#pragma once

#include "engine/json/Json.h"

#include <vector>

namespace Narrex {

class Block;
class Fields;
class StoryReader;
class Variable;

/// The blocks and variables that a command's fields point at.
struct References {
    std::vector<Block*> blocks;
    std::vector<const Variable*> variables;
};

/// How a `T` is written in a story's files. A specialisation has
///
///     static QString Name();                                       // as the command reference calls it
///     static void Read(const Engine::Json&, T&, StoryReader&);     // raises an error that says what to do
///
/// and where they make sense `Show(const T&)` for a default, `Collect(T&, References&)`, and `Nested(Fields&)`, which
/// declares the fields inside it. The common kinds are in FieldKinds.h.
template <class T>
struct FieldKind;

/// A FieldKind without its type.
struct FieldType {
    QString (*name)();
    void (*read)(const Engine::Json&, void*, StoryReader&);
    QString (*show)(const void*);
    void (*collect)(void*, References&);
    void (*nested)(Fields&);
};

template <class T>
inline constexpr FieldType FieldTypeOf{
    .name = [] { return QString(FieldKind<T>::Name()); },
    .read = [](const Engine::Json& json, void* value,
               StoryReader& reader) { FieldKind<T>::Read(json, *static_cast<T*>(value), reader); },
    .show = []([[maybe_unused]] const void* value) -> QString {
        if constexpr (requires(const T& typed) { FieldKind<T>::Show(typed); }) {
            return FieldKind<T>::Show(*static_cast<const T*>(value));
        }
        return {};
    },
    .collect =
        []([[maybe_unused]] void* value, [[maybe_unused]] References& references) {
            if constexpr (requires(T& typed) { FieldKind<T>::Collect(typed, references); }) {
                FieldKind<T>::Collect(*static_cast<T*>(value), references);
            }
        },
    .nested =
        []([[maybe_unused]] Fields& fields) {
            if constexpr (requires { FieldKind<T>::Nested(fields); }) {
                FieldKind<T>::Nested(fields);
            }
        },
};

struct Field {
    std::string_view name;
    void* value;
    const FieldType& type;
    const char* help;
    bool required;
};

/// What a command, or any struct of a story's files, declares its fields to:
///
///     void Describe(Fields& fields) override {
///         fields.Required("targetBlock", _targetBlock, "The block to start.");
///         fields.Optional("callMode", _callMode, "What becomes of this block.");
///     }
///
/// That one declaration loads the fields, checks them and writes their reference. Fields are read in this order, and
/// an optional one that a file leaves out keeps its member's initial value.
class Fields {
public:
    template <class T>
    void Required(std::string_view name, T& value, const char* help = "") {
        Visit({name, &value, FieldTypeOf<T>, help, true});
    }

    template <class T>
    void Optional(std::string_view name, T& value, const char* help = "") {
        Visit({name, &value, FieldTypeOf<T>, help, false});
    }

    virtual void Visit(const Field& field) = 0;

protected:
    ~Fields() = default;
};

/// Hands every declared field to a function.
template <class Visitor>
class EachField final : public Fields {
public:
    explicit EachField(Visitor visitor) : _visitor(std::move(visitor)) {}
    void Visit(const Field& field) override { _visitor(field); }

private:
    Visitor _visitor;
};

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

template <Described T>
void CollectReferences(T& described, References& references) {
    EachField fields([&](const Field& field) { field.type.collect(field.value, references); });
    described.Describe(fields);
}

} // namespace Narrex
