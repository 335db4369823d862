#pragma once

#include "engine/core/Enum.h"
#include "story/format/StoryReader.h"

class QColor;
class QMatrix4x4;
class QPointF;
class QQuaternion;
class QVector2D;
class QVector3D;
class QVector4D;

namespace Narrex {

/// A field that holds a key of the story's text tables, or the text itself.
struct TextKey {
    QString key;
};

/// The kinds that are one value and whose code is in FieldKinds.cpp.
template <class T>
struct PlainKind {
    static QString Name();
    static void Read(const Engine::Json& json, T& value, StoryReader& reader);
    static QString Show(const T& value);
};

template <class T, class... Listed>
concept OneOf = (std::is_same_v<T, Listed> || ...);

template <OneOf<bool, int, double, QString, TextKey, QColor, QPointF, QVector2D, QVector3D, QVector4D, QQuaternion,
                QMatrix4x4, Engine::Sprite, Engine::AudioClip>
              T>
struct FieldKind<T> : PlainKind<T> {};

/// An enumeration, by its members' names.
template <Engine::NamedEnum E>
struct FieldKind<E> {
    static QString Name() { return Engine::Format("one of {0}", fmt::join(EnumNames(E{}), ", ")); }
    static void Read(const Engine::Json& json, E& value, StoryReader&) {
        const auto member = Engine::ParseEnum<E>(json.get<QString>());
        if (!member) {
            throw Engine::Error("write it as {0}, not as {1}", Name(), Engine::ToText(json));
        }
        value = *member;
    }
    static QString Show(E value) { return Engine::NameOf(value); }
};

/// A struct that declares its fields. When it has `OnRead(StoryReader&)`, that runs once they are read: the place to
/// declare its name and to check one field against another.
template <Described T>
struct FieldKind<T> {
    static QString Name() { return "an object"; }
    static void Read(const Engine::Json& json, T& value, StoryReader& reader) {
        reader.ReadObject(json, [&](Fields& fields) { value.Describe(fields); });
        if constexpr (requires { value.OnRead(reader); }) {
            value.OnRead(reader);
        }
    }
    static void Collect(T& value, References& references) { CollectReferences(value, references); }
    static void Nested(Fields& fields) { T().Describe(fields); }
};

/// A list. Its elements stay where they are read, so later ones may point at earlier ones.
template <class T>
struct FieldKind<std::vector<T>> {
    static QString Name() { return Engine::Format("a list, each {0}", FieldKind<T>::Name()); }
    static void Read(const Engine::Json& json, std::vector<T>& list, StoryReader& reader) {
        const auto& elements = json.get_ref<const Engine::Json::array_t&>();
        list.clear();
        list.reserve(elements.size());
        for (const Engine::Json& element : elements) {
            T& value = list.emplace_back();
            reader.ReadElement(list.size() - 1, element, &value, FieldTypeOf<T>);
        }
    }
    static void Collect(std::vector<T>& list, References& references) {
        for (T& element : list) {
            FieldTypeOf<T>.collect(&element, references);
        }
    }
    static void Nested(Fields& fields) { FieldTypeOf<T>.nested(fields); }
};

/// An object whose members' names are free.
template <class T>
struct FieldKind<std::map<QString, T>> {
    static QString Name() { return Engine::Format("an object of names, each with {0}", FieldKind<T>::Name()); }
    static void Read(const Engine::Json& json, std::map<QString, T>& map, StoryReader& reader) {
        for (const auto& [name, member] : json.get_ref<const Engine::Json::object_t&>()) {
            reader.ReadMember(name, member, &map[QString::fromStdString(name)], FieldTypeOf<T>);
        }
    }
    static void Nested(Fields& fields) { FieldTypeOf<T>.nested(fields); }
};

/// A field whose absence matters.
template <class T>
struct FieldKind<std::optional<T>> {
    static QString Name() { return FieldKind<T>::Name(); }
    static void Read(const Engine::Json& json, std::optional<T>& value, StoryReader& reader) {
        FieldKind<T>::Read(json, value.emplace(), reader);
    }
    static void Nested(Fields& fields) { FieldTypeOf<T>.nested(fields); }
};

/// A block of the episode, by its name.
template <>
struct FieldKind<Block*> {
    static QString Name() { return "a block's name"; }
    static void Read(const Engine::Json& json, Block*& block, StoryReader& reader);
    static void Collect(Block* block, References& references);
};

} // namespace Narrex
