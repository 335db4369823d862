/*
 * Turns text into JSON documents and back, and looks up members without raising for absent ones.
 * Parsing first scans the raw bytes for depth, then runs the library's parser, whose exceptions
 * leave here as JsonError. Both printing functions share one compact form.
 */
#include "engine/json/Json.h"

#include <QFile>

namespace Engine {
namespace {

constexpr int MaxDepth = 64;

/// Copying and printing a document recurse, so depth is limited before one is built.
bool IsTooDeep(const QByteArray& text) {
    int depth = 0;
    bool inString = false;
    for (const char* at = text.begin(); at < text.end(); ++at) {
        if (*at == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string. A text that ends in
            // a backslash steps past the end here, which is why the loop compares with < and not
            // !=.
            at += *at == '\\';
        } else if (*at == '[' || *at == '{') {
            // 64 open brackets pass, and the 65th stops the scan.
            if (++depth > MaxDepth) {
                return true;
            }
        } else if (*at == ']' || *at == '}') {
            --depth;
        }
    }
    return false;
}

/// The parser's message without its code, and without the quoted input, which may be a secret.
QString Reason(const Json::exception& error) {
    return QString::fromUtf8(error.what()).section("] ", 1).section("; last read", 0, 0);
}

std::string Compact(const Json& json) {
    // Bytes that are not valid UTF-8 become replacement characters; the library's default would
    // raise an exception.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

Json ParseJson(const QByteArray& utf8) {
    if (IsTooDeep(utf8)) {
        throw JsonError("JSON is nested more than {0} levels deep", MaxDepth);
    }
    try {
        return Json::parse(utf8.begin(), utf8.end());
    } catch (const Json::exception& error) {
        throw JsonError(Reason(error));
    }
}

Json ParseJson(const QString& text) {
    return ParseJson(text.toUtf8());
}

Json ReadJsonFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw JsonError("{0}: {1}", path, file.errorString());
    }
    try {
        return ParseJson(file.readAll());
    } catch (const JsonError& error) {
        throw JsonError("{0}: {1}", path, error.what());
    }
}

QString ToText(const Json& json) {
    return QString::fromStdString(Compact(json));
}

QByteArray ToUtf8(const Json& json) {
    return QByteArray::fromStdString(Compact(json));
}

// The result is a reference into `json`, or to a null value that lives as long as the program. A
// member that holds null therefore looks like a missing one.
const Json& Member(const Json& json, std::string_view key) {
    static const Json missing;
    const auto found = json.find(key);
    return found == json.end() ? missing : *found;
}

QString TextOf(const Json& json, std::string_view key, const QString& fallback) {
    const Json& member = Member(json, key);
    return member.is_string() ? member.get<QString>() : fallback;
}

} // namespace Engine
