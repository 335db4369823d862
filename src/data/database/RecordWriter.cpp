#include "data/database/RecordWriter.h"

namespace Data {

Engine::Future<bool> RecordWriter::Write(const QString& path, int retryCount, Steps steps) {
    Newest& newest = _newest[path];
    const std::uint64_t number = ++newest.number;
    const auto result = _owner.Start(Run(path, retryCount, std::move(steps), number));
    if (newest.number == number) {
        newest.result = result;
    }
    return result;
}

Engine::Task<bool> RecordWriter::Run(QString path, int retryCount, Steps steps, std::uint64_t number) {
    std::optional<Engine::Future<bool>> newerWrite;
    steps.isWanted = [&] {
        if (const Newest& newest = _newest.at(path); newest.number != number) {
            newerWrite = newest.result;
        }
        return !newerWrite;
    };
    const bool saved = co_await Retry(retryCount, steps);
    if (newerWrite) {
        co_return co_await *newerWrite;
    }
    co_return saved;
}

} // namespace Data
