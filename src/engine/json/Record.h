#pragma once

#include "engine/core/Enum.h"
#include "engine/json/Json.h"
#include "engine/json/RecordFields.h"

#include <ranges>

namespace Engine {

template <class T>
concept Record = requires { T::FieldNames; };

/// One member a line, for files that people may look into.
QString ToIndentedText(const Json& json);

/// The member of an object that a field of that name would be read from; null when there is none.
const Json* FindMember(const Json& object, std::string_view key, Reading reading);

namespace Detail {

template <class T>
concept List = std::ranges::range<T> && requires(T list) { list.emplace_back(); };

/// Takes the first name off a list such as "coins, energy".
std::string_view TakeName(std::string_view& names);
/// The elements of a list. Hosted databases drop empty elements and hand back the rest under their indices.
std::vector<const Json*> ElementsOf(const Json& list);
[[noreturn]] void FailExpecting(const char* expected, const Json& found);

void ReadScalar(const Json& json, bool& value, Reading reading);
void ReadScalar(const Json& json, int& value, Reading reading);
void ReadScalar(const Json& json, std::int64_t& value, Reading reading);
void ReadScalar(const Json& json, double& value, Reading reading);
void ReadScalar(const Json& json, QString& value, Reading reading);

template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    std::string_view names = T::FieldNames;
    std::apply([&](auto&... field) { (visit(TakeName(names), field), ...); }, record.Fields());
}

template <class T>
void ReadValue(const Json& json, T& value, Reading reading);

} // namespace Detail

/// A record, a list, an enumeration (as its number), a text, a number, a flag or a document.
template <class T>
Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        Detail::ForEachField(value, [&](std::string_view key, const auto& field) { object[key] = ToJson(field); });
        return object;
    } else if constexpr (Detail::List<T> && !std::is_same_v<T, Json>) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(ToJson(element));
        }
        return array;
    } else {
        return value;
    }
}

/// Sets the fields that `json` has. Raises JsonError, naming the field, for a value that does not fit.
template <Record T>
void ReadFields(const Json& json, T& record, Reading reading) {
    if (!json.is_object()) {
        Detail::FailExpecting("an object", json);
    }
    Detail::ForEachField(record, [&](std::string_view key, auto& field) {
        try {
            if (const Json* member = FindMember(json, key, reading)) {
                Detail::ReadValue(*member, field, reading);
            }
        } catch (const JsonError& error) {
            throw JsonError("{0}: {1}", key, error.what());
        }
    });
}

template <class T>
T FromJson(const Json& json, Reading reading = Reading::Lenient) {
    T value{};
    if constexpr (Record<T>) {
        ReadFields(json, value, reading);
    } else {
        Detail::ReadValue(json, value, reading);
    }
    return value;
}

template <class T>
void Detail::ReadValue(const Json& json, T& value, Reading reading) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (Record<T>) {
        if (!json.is_null()) {
            ReadFields(json, value, reading);
        }
    } else if constexpr (List<T>) {
        value.clear();
        for (const Json* element : ElementsOf(json)) {
            ReadValue(*element, value.emplace_back(), reading);
        }
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (reading == Reading::Lenient && json.is_string()) {
                if (const auto named = ParseEnum<T>(json.get<QString>(), Qt::CaseInsensitive)) {
                    value = *named;
                    return;
                }
            }
        }
        // A number outside the enumeration is kept: a newer version of the game may have written it.
        value = static_cast<T>(FromJson<int>(json, reading));
    } else {
        ReadScalar(json, value, reading);
    }
}

} // namespace Engine
