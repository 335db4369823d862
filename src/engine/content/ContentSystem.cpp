/*
 * Loads catalogues, works out which files a set of keys still lacks, downloads them and opens a
 * key's files as an AssetSet. Sources turns keys into files with URLs, and Missing drops those
 * already cached; both the download size and the download itself come from that list. Cache reads,
 * writes and hashing in the coroutines go through OnWorker with a copy of the cache. An unset
 * `_hook` means there is no connection, and otherwise it maps each URL before it is fetched.
 */
#include "engine/content/ContentSystem.h"

#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <QSet>

namespace Engine {
namespace {

constexpr qint64 MaxCatalogBytes = 8 << 20;
constexpr int ParallelFetches = 4;

} // namespace

double Download::Progress() const {
    // With nothing to fetch the download counts as complete, which also avoids dividing by zero.
    return _totalBytes > 0 ? static_cast<double>(_receivedBytes) / static_cast<double>(_totalBytes) : 1;
}

ContentSystem::ContentSystem(IContentTransport& transport)
    : _transport(transport), _cache(Runtime::Current().DataFolder() + "/content") {}

Task<> ContentSystem::LoadCatalogAsync(QString url) {
    if (!_hook) {
        // Without a connection the text stored by an earlier load is used, and ReadCatalog throws
        // if there is none.
        const QByteArray text = co_await OnWorker([cache = _cache, url] { return cache.ReadCatalog(url); });
        _catalogs[url] = Catalog::Parse(text);
        co_return;
    }
    const QByteArray text = co_await _transport.Fetch(_hook(url), MaxCatalogBytes, [](qint64) {});
    // Parsed before it is stored, so that an invalid catalogue throws here and leaves the stored
    // and the loaded one as they were.
    Catalog catalog = Catalog::Parse(text);
    co_await OnWorker([cache = _cache, url, text] { cache.StoreCatalog(url, text); });
    _catalogs[url] = std::move(catalog);
}

bool ContentSystem::IsKnown(const QString& key) const {
    // A registered scene is known even if no catalogue lists it; Sources then adds no files for
    // it.
    return CatalogOf(key) || SceneManager::Current().IsRegistered(key);
}

qint64 ContentSystem::DownloadSize(const QStringList& keys) const {
    qint64 bytes = 0;
    for (const Source& source : Missing(keys)) {
        bytes += source.file.size;
    }
    return bytes;
}

std::shared_ptr<const Download> ContentSystem::StartDownload(const QStringList& keys) {
    const auto download = std::make_shared<Download>();
    // An unknown key throws here, before any fetch begins.
    download->_totalBytes = DownloadSize(keys);
    download->_completion = Detail::Start(_owner, FetchAll(Missing(keys), download), Detail::Unobserved::Ignore);
    return download;
}

Task<AssetSet> ContentSystem::OpenAsync(QString key) {
    // Sources runs while the capture is built, before the work is handed over, so the worker never
    // touches the catalogues or properties.
    co_return co_await OnWorker([cache = _cache, sources = Sources({key})] {
        AssetSet assets;
        QStringList damaged;
        for (const Source& source : sources) {
            // The loop goes on after a bad file so that the error can name them all. Verify has
            // removed the altered ones, so a new download will replace them.
            if (!cache.Verify(source.file)) {
                damaged.append(source.file.path);
            }
            assets.Add(source.file.path, cache.PathOf(source.file));
        }
        if (!damaged.isEmpty()) {
            throw Error("Missing or damaged in the cache: {0}", damaged.join(", "));
        }
        return assets;
    });
}

Future<> ContentSystem::ClearCacheAsync() {
    return OnWorker([cache = _cache] { cache.Clear(); });
}

const Catalog* ContentSystem::CatalogOf(const QString& key) const {
    // If several catalogues hold the key, the first in the map's order answers.
    for (const auto& [url, catalog] : _catalogs) {
        if (catalog.keys.contains(key)) {
            return &catalog;
        }
    }
    return nullptr;
}

std::vector<ContentSystem::Source> ContentSystem::Sources(const QStringList& keys) const {
    std::vector<Source> sources;
    for (const QString& key : keys) {
        if (!IsKnown(key)) {
            throw Error("No loaded catalogue has the content key \"{0}\".", key);
        }
        if (const Catalog* catalog = CatalogOf(key)) {
            QString location = catalog->location;
            for (const auto [name, value] : _properties.asKeyValueRange()) {
                // A property Platform with the value "linux" turns "base/{Platform}" into
                // "base/linux"; names without a property stay as they are.
                location.replace('{' + name + '}', value);
            }
            for (const QString& path : catalog->keys.at(key)) {
                sources.push_back({catalog->files.at(path), location + '/' + path});
            }
        }
    }
    return sources;
}

std::vector<ContentSystem::Source> ContentSystem::Missing(const QStringList& keys) const {
    std::vector<Source> missing;
    QSet<QString> seen;
    for (Source& source : Sources(keys)) {
        // Two paths with the same content share a place in the cache, so only the first is queued
        // and its bytes are counted once.
        if (const QString place = _cache.PathOf(source.file); !seen.contains(place) && !_cache.Has(source.file)) {
            seen.insert(place);
            missing.push_back(std::move(source));
        }
    }
    return missing;
}

Task<> ContentSystem::FetchAll(std::vector<Source> sources, std::shared_ptr<Download> download) {
    std::vector<Task<>> fetchers;
    for (int count = 0; count < ParallelFetches; ++count) {
        // The fetchers share this coroutine's own list through a pointer, so its frame must last
        // until they are done.
        fetchers.push_back(FetchQueued(&sources, download));
    }
    co_await WhenAll(std::move(fetchers));
}

Task<> ContentSystem::FetchQueued(std::vector<Source>* queue, std::shared_ptr<Download> download) {
    while (!queue->empty()) {
        // Taken and removed before the first co_await, so that no other fetcher can pick the same
        // file in between.
        const Source source = std::move(queue->back());
        queue->pop_back();
        // Tested only once a file is waiting, so a download with nothing missing succeeds without
        // a connection.
        if (!_hook) {
            throw Error("\"{0}\" has not been downloaded, and there is no connection.", source.file.path);
        }
        // The transport reports a running total for the file, and only the change is added to the
        // shared sum: reports of 100 and then 250 add 100 and 150. The count is held by pointer so
        // that copies of the callback share it, and the cap keeps a file from counting for more
        // than its size.
        const auto report = [download, size = source.file.size, counted = std::make_shared<qint64>()](qint64 bytes) {
            bytes = std::min(bytes, size);
            download->_receivedBytes += bytes - std::exchange(*counted, bytes);
        };
        const QByteArray data = co_await _transport.Fetch(_hook(source.url), source.file.size, report);
        co_await OnWorker([cache = _cache, file = source.file, data] { cache.Store(file, data); });
        // Store has accepted the data, so this brings the file to its full size even if the last
        // report fell short.
        report(data.size());
    }
}

} // namespace Engine
