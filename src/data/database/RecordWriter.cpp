#include "data/database/RecordWriter.h"

#include "data/database/IDatabaseService.h"
#include "engine/async/Wait.h"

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
    while (!co_await steps.attempt()) {
        if (retryCount-- < 1) {
            steps.onGiveUp();
            co_return false;
        }
        steps.onRetry(retryCount);
        co_await Engine::Delay(IDatabaseService::RetrySeconds, Engine::TimeBase::Unscaled);
        if (const Newest newest = _newest.at(path); newest.number != number) {
            co_return co_await newest.result;
        }
    }
    co_return true;
}

} // namespace Data
