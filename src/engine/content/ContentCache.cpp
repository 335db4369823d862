/*
 * Keeps downloaded files under "files" and catalogue texts under "catalogs", both named by
 * SHA-256. Store checks data before writing it, Has looks only at presence and size, and Verify
 * reads the file again and hashes it.
 */
#include "engine/content/ContentCache.h"

#include "engine/crypto/Crypto.h"

#include <QFileInfo>

namespace Engine {

QString ContentCache::PathOf(const CatalogFile& file) const {
    // Files with equal content and extension share one place, whatever their catalogue paths.
    return Format("{0}/files/{1}.{2}", _folder, file.sha256, file.path.section('.', -1));
}

bool ContentCache::Has(const CatalogFile& file) const {
    const QFileInfo stored(PathOf(file));
    return stored.exists() && stored.size() == file.size;
}

void ContentCache::Store(const CatalogFile& file, const QByteArray& data) const {
    if (!file.Matches(data)) {
        throw Error("The download of \"{0}\" is truncated or altered.", file.path);
    }
    _files->Write(PathOf(file), data);
}

bool ContentCache::Verify(const CatalogFile& file) const {
    const auto data = _files->Read(PathOf(file));
    if (data && file.Matches(*data)) {
        return true;
    }
    // Once removed, the file fails Has, so the next download fetches it again.
    _files->Remove(PathOf(file));
    return false;
}

void ContentCache::StoreCatalog(const QString& url, const QByteArray& text) const {
    _files->Write(CatalogPath(url), text);
}

QByteArray ContentCache::ReadCatalog(const QString& url) const {
    if (const auto text = _files->Read(CatalogPath(url))) {
        return *text;
    }
    throw Error("The catalogue {0} has not been downloaded, and there is no connection.", url);
}

void ContentCache::Clear() const {
    // The catalogues stay, so they can still be read without a connection.
    _files->Remove(_folder + "/files");
}

QString ContentCache::CatalogPath(const QString& url) const {
    // Hashing turns a URL of any length and characters into one plain file name.
    return Format("{0}/catalogs/{1}.json", _folder, Crypto::Sha256(url.toUtf8()).toHex().constData());
}

} // namespace Engine
