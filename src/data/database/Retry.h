#pragma once

#include "data/database/IDatabaseService.h"
#include "engine/async/Wait.h"

namespace Data {

template <class Result>
struct RetrySteps {
    /// One try; a result that is false or empty asks for another. It logs its own failure.
    std::function<Engine::Task<Result>()> attempt;
    /// Told of each retry: as its pause begins, or, for a caller that may drop it, as it is sent.
    std::function<void(int retriesLeft)> onRetry = [](int) {};
    std::function<void()> onGiveUp = [] {};
    /// Given by a caller that may drop a retry: asked after each pause, and false sends no more tries.
    std::function<bool()> isWanted;
};

/// Tries once, and then up to `retryCount` times more with a pause before each. Gives the last try's result.
template <class Result>
Engine::Task<Result> Retry(int retryCount, RetrySteps<Result> steps) {
    for (;;) {
        Result result = co_await steps.attempt();
        if (result) {
            co_return result;
        }
        if (retryCount < 1) {
            steps.onGiveUp();
            co_return result;
        }
        const int retriesLeft = --retryCount;
        if (!steps.isWanted) {
            steps.onRetry(retriesLeft);
        }
        co_await Engine::Delay(IDatabaseService::RetrySeconds, Engine::TimeBase::Unscaled);
        if (steps.isWanted) {
            if (!steps.isWanted()) {
                co_return result;
            }
            steps.onRetry(retriesLeft);
        }
    }
}

} // namespace Data
