/*
 * Measures and runs downloads through the content system, and passes the keys of download requests
 * to the tracker. DownloadQueueResultAsync joins the steps: it records, measures, and downloads
 * only when something is left to fetch.
 */
#include "episodes/delivery/DownloadQueue.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/Log.h"
#include "episodes/delivery/ContentKeyTracker.h"

#include <cmath>

namespace Episodes {

Engine::Task<int> DownloadQueue::GetSizeMbAsync(QStringList keys) {
    // One unknown key is enough to make the total untellable.
    if (!std::ranges::all_of(keys, [this](const QString& key) { return _content.IsKnown(key); })) {
        co_return -1;
    }
    // The division is done in floating point so that ceil sees the fraction: 1.5 MiB gives 2, and
    // a single byte gives 1. Zero is thus left to mean that nothing is missing.
    co_return static_cast<int>(std::ceil(static_cast<float>(_content.DownloadSize(keys)) / (1 << 20)));
}

Engine::Task<bool> DownloadQueue::DownloadAsync(QStringList keys) {
    if (keys.isEmpty()) {
        co_return true;
    }
    // Recorded before the start, so the keys of a failed download are tracked too.
    Record(keys);
    try {
        _downloadHandle = _content.StartDownload(keys);
        co_await _downloadHandle->Completion();
        co_return true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("[DownloadQueue] Download failed: {0}", error.what());
        co_return false;
    }
}

Engine::Task<DownloadQueueResult> DownloadQueue::DownloadQueueResultAsync(QStringList requests) {
    Record(requests);
    const int size = co_await GetSizeMbAsync(requests);
    // Zero means all is already here and counts as success, while -1 counts as failure. Nothing is
    // downloaded in either case.
    if (size <= 0) {
        co_return {.AllSucceeded = size == 0};
    }
    co_return {.AllSucceeded = co_await DownloadAsync(requests), .SizeMb = size};
}

double DownloadQueue::GetProgress() const {
    return _downloadHandle ? _downloadHandle->Progress() : 0;
}

void DownloadQueue::Record(const QStringList& keys) {
    for (const QString& key : keys) {
        _keyTracker.AddKey(key);
    }
}

} // namespace Episodes
