/*
 * Joins the retries of a write with the queue, so that a waiting newer write ends them.
 */
#include "data/database/RecordWriter.h"

namespace Data {

Engine::Future<bool> RecordWriter::Write(const QString& path, int retryCount, Steps steps) {
    return _queue.Write(path, [=, this] { return Run(path, retryCount, steps); });
}

Engine::Task<std::optional<bool>> RecordWriter::Run(QString path, int retryCount, Steps steps) {
    bool overtaken = false;
    steps.isWanted = [&] {
        overtaken = _queue.IsWaiting(path);
        return !overtaken;
    };
    const bool saved = co_await Retry(retryCount, steps);
    // The empty result makes the queue hand this write's callers to the newer one.
    co_return overtaken ? std::nullopt : std::optional(saved);
}

} // namespace Data
