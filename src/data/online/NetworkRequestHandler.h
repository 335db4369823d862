#pragma once

#include "engine/async/Task.h"
#include "engine/json/Json.h"

namespace Data {

/// Posts JSON, with pauses that grow after each failure. The browser sign-in handlers derive from it.
class NetworkRequestHandler {
public:
    /// Told how much of the answer has come, from 0 to 1. May be empty.
    using Progress = std::function<void(double)>;

    virtual ~NetworkRequestHandler() = default;

    /// The answer's body. With `isLoop` the tries go on until one succeeds; without it, and for a URL that cannot be
    /// requested at all, the first failure raises Engine::TimedOut. `isWait` pauses after each failure. `timeout` is in
    /// seconds.
    Engine::Task<QString> SendPostAsync(QString url, QString rawData, Progress progress, bool isLoop, bool isWait,
                                        int timeout);
    Engine::Task<QString> CreatePostAsync(QString url, Engine::Json obj, Progress progress, bool isLoop, bool isWait,
                                          int timeout);

private:
    /// In milliseconds.
    int _delayRequest = 300;
    int _maxDelay = 2400;
};

} // namespace Data
