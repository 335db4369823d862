#pragma once

#include "engine/async/Task.h"
#include "engine/content/AssetSet.h"
#include "engine/content/ContentCache.h"

namespace Engine {

/// How content travels.
class IContentTransport {
public:
    using Progress = std::function<void(qint64 receivedBytes)>;

    virtual ~IContentTransport() = default;
    /// The body at `url`. Fails when there is none, it outgrows `maxBytes` or it stops coming.
    virtual Task<QByteArray> Fetch(QString url, qint64 maxBytes, Progress progress) = 0;
};

/// A download that runs to its end whoever waits for it.
class Download {
public:
    /// From 0 to 1, by bytes.
    double Progress() const;
    /// Fails with the error of the first file that could not be had.
    Future<> Completion() const { return _completion; }

private:
    friend class ContentSystem;

    qint64 _totalBytes = 0;
    qint64 _receivedBytes = 0;
    Future<> _completion;
};

/// Downloadable content: catalogues name content keys, and a key's files are fetched into a lasting cache.
/// A scene that ships with the program is a key that needs no files.
class ContentSystem {
public:
    using UrlHook = std::function<QString(QString)>;

    explicit ContentSystem(IContentTransport& transport);

    void SetProperty(const QString& name, const QString& value) { _properties[name] = value; }
    QString Property(const QString& name) const { return _properties.value(name); }
    /// Rewrites the URL of every request. Without a hook nothing is requested, and only the cache serves.
    void SetUrlHook(UrlHook hook) { _hook = std::move(hook); }

    /// Makes the catalogue's keys known, and keeps a copy of it for when there is no hook.
    Task<> LoadCatalogAsync(QString url);
    bool IsKnown(const QString& key) const;

    /// The bytes of these keys that are not cached. Like the two below, it raises an error for an unknown key.
    qint64 DownloadSize(const QStringList& keys) const;
    std::shared_ptr<const Download> StartDownload(const QStringList& keys);
    /// The key's cached files, each checked against its digest first.
    Task<AssetSet> OpenAsync(QString key);

    /// Removes every downloaded file, whether or not its catalogue is loaded.
    Future<> ClearCacheAsync();

private:
    struct Source {
        CatalogFile file;
        QString url;
    };

    const Catalog* CatalogOf(const QString& key) const;
    std::vector<Source> Sources(const QStringList& keys) const;
    std::vector<Source> Missing(const QStringList& keys) const;
    Task<> FetchAll(std::vector<Source> sources, std::shared_ptr<Download> download);
    Task<> FetchQueued(std::vector<Source>* queue, std::shared_ptr<Download> download);

    IContentTransport& _transport;
    ContentCache _cache;
    QMap<QString, QString> _properties;
    UrlHook _hook;
    std::map<QString, Catalog> _catalogs;
    Owner _owner;
};

} // namespace Engine
