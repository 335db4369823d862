#pragma once

#include "data/database/Retry.h"
#include "data/database/WriteQueue.h"

namespace Data {

/// Runs a back-end's writes with their retries, so that an older text never lands on a newer one. A write goes out once
/// the last one of its key has ended; until then a newer write of the key takes its place. A retry is dropped when a
/// newer write of its key waits, and reports that write's result. Every write of the back-end has to pass through
/// here, those without retries too.
class RecordWriter {
public:
    using Steps = RetrySteps<bool>;

    Engine::Future<bool> Write(const QString& path, int retryCount, Steps steps);
    /// Done when the writes of the keys that `covers` picks, started so far, have ended.
    Engine::Task<> AfterWrites(std::function<bool(const QString&)> covers) {
        return _queue.AfterWrites(std::move(covers), WriteQueue::Until::Ended);
    }

private:
    Engine::Task<std::optional<bool>> Run(QString path, int retryCount, Steps steps);

    WriteQueue _queue;
};

} // namespace Data
