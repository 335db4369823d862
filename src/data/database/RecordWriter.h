#pragma once

#include "data/database/Retry.h"
#include "engine/async/Event.h"

#include <map>

namespace Data {

/// Runs a back-end's writes with their retries, so that an older text never lands on a newer one: a first try goes
/// out at once, but a retry is dropped when a newer write of its key has begun, and reports that write's result.
/// Every write of the back-end has to pass through here, those without retries too.
class RecordWriter {
public:
    using Steps = RetrySteps<bool>;

    Engine::Future<bool> Write(const QString& path, int retryCount, Steps steps);

private:
    Engine::Task<bool> Run(QString path, int retryCount, Steps steps, std::uint64_t number);

    struct Newest {
        std::uint64_t number = 0;
        Engine::Future<bool> result;
    };

    std::map<QString, Newest> _newest;
    Engine::Owner _owner;
};

} // namespace Data
