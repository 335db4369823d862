/*
 * Declares the queue that stands between its callers and the content system. It borrows the
 * tracker and the content system, which must outlive it, and its one piece of state is the handle
 * that DownloadAsync sets and GetProgress reads.
 */
#pragma once

#include "episodes/delivery/IDownloadQueue.h"

namespace Engine {
class ContentSystem;
class Download;
} // namespace Engine

namespace Episodes {

class ContentKeyTracker;

class DownloadQueue final : public IDownloadQueue {
public:
    DownloadQueue(ContentKeyTracker& keyTracker, Engine::ContentSystem& content)
        : _keyTracker(keyTracker), _content(content) {}

    Engine::Task<int> GetSizeMbAsync(QStringList keys) override;
    Engine::Task<bool> DownloadAsync(QStringList keys) override;
    Engine::Task<DownloadQueueResult> DownloadQueueResultAsync(QStringList requests) override;
    double GetProgress() const override;

private:
    void Record(const QStringList& keys);

    ContentKeyTracker& _keyTracker;
    Engine::ContentSystem& _content;
    // Null until a first download starts, and kept after it ends. A newer download takes its
    // place.
    std::shared_ptr<const Engine::Download> _downloadHandle;
};

} // namespace Episodes
