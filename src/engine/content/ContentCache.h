#pragma once

#include "engine/content/Catalog.h"
#include "engine/files/FileSystem.h"

namespace Engine {

/// The folder of downloaded content. A file is named after its digest, so the cache does not depend on the host that
/// served it, and no catalogue can name a place outside it. A copy may be used on the worker thread.
class ContentCache {
public:
    explicit ContentCache(QString folder) : _folder(std::move(folder)) {}

    QString PathOf(const CatalogFile& file) const;
    bool Has(const CatalogFile& file) const;
    /// Raises an error, and keeps nothing, unless `data` is what the catalogue promised.
    void Store(const CatalogFile& file, const QByteArray& data) const;
    /// False when the file is missing or has changed on disk; the latter is removed.
    bool Verify(const CatalogFile& file) const;

    void StoreCatalog(const QString& url, const QByteArray& text) const;
    /// Raises an error when that catalogue was never stored.
    QByteArray ReadCatalog(const QString& url) const;

    /// Removes every downloaded file; raises an error when one stays.
    void Clear() const;

private:
    QString CatalogPath(const QString& url) const;

    QString _folder;
    std::shared_ptr<FileSystem> _files = FileSystem::Current();
};

} // namespace Engine
