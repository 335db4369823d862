/*
 * Writes a JSON document to a file as CBOR and reads it back, turning a missing or malformed file
 * into an error that names the path.
 */
#include "data/tools/BinaryIO.h"

#include "engine/files/FileSystem.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>

namespace Data {

void BinaryIO::Write(const QString& path, const Engine::Json& document) {
    const std::vector<std::uint8_t> bytes = Engine::Json::to_cbor(document);
    Engine::FileSystem::Current()->Write(path, QByteArrayView(bytes).toByteArray());
}

Engine::Json BinaryIO::Read(const QString& path) {
    const auto bytes = Engine::FileSystem::Current()->Read(path);
    if (!bytes) {
        throw Engine::Error("{0}: there is no such file", path);
    }
    // Qt's reader limits the nesting; that of the JSON library would overflow the stack.
    QCborParserError failure;
    const QCborValue value = QCborValue::fromCbor(*bytes, &failure);
    if (failure.error != QCborError::NoError) {
        throw Engine::Error("{0}: {1}", path, failure.errorString());
    }
    // The value is wrapped because a QJsonDocument holds only an array or object at its root: 5
    // travels as [5], and `at(0)` takes it out again.
    return Engine::ParseJson(QJsonDocument(QJsonArray{value.toJsonValue()}).toJson()).at(0);
}

} // namespace Data
