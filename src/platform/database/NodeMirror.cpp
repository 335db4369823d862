#include "platform/database/NodeMirror.h"

#include <QStringList>

namespace Platform {
namespace {

using Engine::Json;

constexpr int MaxPathDepth = 32;

void Put(Json& root, const QString& path, const Json& value) {
    const QStringList keys = path.split('/', Qt::SkipEmptyParts);
    if (keys.size() > MaxPathDepth) {
        throw Engine::Error("The path of an event is too deep.");
    }
    Json* node = &root;
    for (const QString& key : keys) {
        if (!node->is_object()) {
            Json children = Json::object();
            for (std::size_t index = 0; node->is_array() && index < node->size(); ++index) {
                children[std::to_string(index)] = std::move((*node)[index]);
            }
            *node = std::move(children);
        }
        node = &(*node)[key.toStdString()];
    }
    *node = value;
}

} // namespace

std::vector<Json> NodeMirror::Read(const QByteArray& piece) {
    std::vector<Json> values;
    for (const QByteArray& line : _lines.Add(piece)) {
        const QByteArray content = line.mid(line.indexOf(':') + 1).trimmed();
        if (line.startsWith("event:")) {
            _event = content;
        } else if (line.startsWith("data:")) {
            _data = content;
        } else if (line.isEmpty() && Apply(std::exchange(_event, {}), std::exchange(_data, {}))) {
            values.push_back(_value);
        }
    }
    return values;
}

bool NodeMirror::Apply(const QByteArray& event, const QByteArray& data) {
    if (event == "cancel" || event == "auth_revoked") {
        throw Engine::Error("Permission denied");
    }
    if (event != "put" && event != "patch") {
        return false;
    }
    const Json change = Engine::ParseJson(data);
    const QString path = Engine::TextOf(change, "path");
    const Json& value = Engine::Member(change, "data");
    if (path.isEmpty() || (event == "patch" && !value.is_object())) {
        throw Engine::Error("An event lacks its path or its data.");
    }
    if (event == "put") {
        Put(_value, path, value);
        return true;
    }
    for (const auto& [key, child] : value.items()) {
        Put(_value, path + "/" + QString::fromStdString(key), child);
    }
    return true;
}

} // namespace Platform
