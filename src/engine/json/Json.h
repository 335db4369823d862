#pragma once

#include "engine/core/Text.h"
#include "engine/json/OrderedObject.h"

#include <QByteArray>

#include <nlohmann/json.hpp>

template <>
struct nlohmann::adl_serializer<QString> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const QString& text) {
        json = text.toStdString();
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, QString& text) {
        text = QString::fromStdString(json.template get_ref<const std::string&>());
    }
};

namespace Engine {

/// A JSON document whose objects keep the order of their members, and find one in constant time.
using Json = nlohmann::basic_json<OrderedObject>;

class JsonError : public Error {
public:
    using Error::Error;
};

/// Raises JsonError for what is not JSON, or is nested too deeply to be handled safely.
Json ParseJson(const QByteArray& utf8);
Json ParseJson(const QString& text);
inline Json ParseJson(const char* utf8) {
    return ParseJson(QByteArray(utf8));
}

/// Raises JsonError, naming the file, when it cannot be read or parsed.
Json ReadJsonFile(const QString& path);

/// Compact, with characters beyond ASCII as they are.
QString ToText(const Json& json);
/// The same text, as UTF-8.
QByteArray ToUtf8(const Json& json);

/// The member of an object; a null value when `json` is no object or has no such member.
const Json& Member(const Json& json, std::string_view key);
/// The member's text; `fallback` when it is missing or is no text.
QString TextOf(const Json& json, std::string_view key, const QString& fallback = {});

} // namespace Engine
