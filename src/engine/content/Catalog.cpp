/*
 * Reads and writes the catalogue's JSON and checks data against its entries. Parse takes the files
 * first, each through ParseFile, and then the keys, whose paths must name files already taken; any
 * failure throws, so no partial catalogue is returned. Serialize writes the same three members
 * back.
 */
#include "engine/content/Catalog.h"

#include "engine/crypto/Crypto.h"

#include <QRegularExpression>

namespace Engine {
namespace {

CatalogFile ParseFile(const QString& path, const Json& entry) {
    // Lower case only, because Matches compares this text with the output of toHex.
    static const QRegularExpression digest(QRegularExpression::anchoredPattern("[0-9a-f]{64}"));
    if (!Catalog::IsDataPath(path)) {
        throw Error("The catalogue names \"{0}\", which is not a plain path to a data file.", path);
    }
    const Json& size = Member(entry, "size");
    const QString sha256 = TextOf(entry, "sha256");
    // The type is tested first, which refuses negative and fractional sizes before the value is
    // read. The limit of 268,435,456 bytes also makes the later conversion to a signed number
    // lossless.
    if (!size.is_number_unsigned() || size.get<quint64>() > Catalog::MaxFileSize || !digest.match(sha256).hasMatch()) {
        throw Error("The catalogue gives no valid size and SHA-256 for \"{0}\".", path);
    }
    return {path, size.get<qint64>(), sha256};
}

} // namespace

CatalogFile CatalogFile::Describing(const QString& path, const QByteArray& data) {
    return {path, data.size(), QString::fromLatin1(Crypto::Sha256(data).toHex())};
}

bool CatalogFile::Matches(const QByteArray& data) const {
    // Comparing sizes first spares hashing data that cannot match.
    return data.size() == size && Describing(path, data).sha256 == sha256;
}

bool Catalog::IsDataPath(const QString& path) {
    // The only dot allowed is the one before the extension, so "art/hero_1.png" passes while
    // "../a.png", "/a.png" and "a.b.png" do not. With the Unicode option, \w takes letters of
    // other alphabets too.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(R"(([\w-]+/)*[\w-]+\.(json|png|jpg|ogg))"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(path).hasMatch();
}

Catalog Catalog::Parse(const QByteArray& text) {
    const Json json = ParseJson(text);
    const Json& files = Member(json, "files");
    const Json& keys = Member(json, "keys");
    Catalog catalog{.location = TextOf(json, "location")};
    if (catalog.location.isEmpty() || !files.is_object() || !keys.is_object()) {
        throw Error("The catalogue lacks its \"location\", \"files\" or \"keys\".");
    }
    for (const auto& [name, entry] : files.items()) {
        const QString path = QString::fromStdString(name);
        catalog.files.emplace(path, ParseFile(path, entry));
    }
    for (const auto& [key, paths] : keys.items()) {
        // Creates the entry even when the list is empty, so a key that needs no files is still
        // known.
        QStringList& needed = catalog.keys[QString::fromStdString(key)];
        for (const Json& path : paths) {
            // ContentSystem looks these paths up with `files.at`, which would throw on one that is
            // not listed.
            if (!path.is_string() || !catalog.files.contains(path.get<QString>())) {
                throw Error("The catalogue's key \"{0}\" needs a file that it does not list.", key);
            }
            needed.append(path.get<QString>());
        }
    }
    return catalog;
}

QByteArray Catalog::Serialize() const {
    // Explicit objects make an empty catalogue write {} and not null, which Parse would refuse.
    Json json{{"location", location}, {"files", Json::object()}, {"keys", Json::object()}};
    for (const auto& [path, file] : files) {
        json["files"][path.toStdString()] = {{"size", file.size}, {"sha256", file.sha256}};
    }
    for (const auto& [key, paths] : keys) {
        json["keys"][key.toStdString()] = std::vector(paths.begin(), paths.end());
    }
    return ToText(json).toUtf8();
}

} // namespace Engine
