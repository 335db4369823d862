#pragma once

#include "engine/async/Task.h"

#include <QMap>
#include <QStringList>

namespace Episodes {

struct DownloadQueueResult {
    bool AllSucceeded = true;
    /// Not filled: the keys of a request succeed or fail together.
    QMap<QString, bool> PerItemResult;
    int SizeMb = 0;
};

struct DownloadRequest {
    QString Id;
};

/// The one door to downloads. A download that has started runs to its end, whoever still waits for it.
class IDownloadQueue {
public:
    virtual ~IDownloadQueue() = default;

    /// Megabytes, rounded up, that are still to be downloaded; -1 when that cannot be told.
    virtual Engine::Task<int> GetSizeMbAsync(QStringList keys) = 0;
    virtual Engine::Task<bool> DownloadAsync(QStringList keys) = 0;
    virtual Engine::Task<DownloadQueueResult> DownloadQueueResultAsync(QStringList requests) = 0;
    /// Of the latest download, from 0 to 1.
    virtual double GetProgress() const = 0;
};

} // namespace Episodes
