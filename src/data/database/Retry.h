#pragma once

#include "data/database/IDatabaseService.h"
#include "engine/async/Wait.h"

namespace Data {

template <class Result>
struct RetrySteps {
    /// One try; a result that is false or empty asks for another. It logs its own failure.
    std::function<Engine::Task<Result>()> attempt;
    std::function<void(int retriesLeft)> onRetry = [](int) {};
    std::function<void()> onGiveUp = [] {};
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
        steps.onRetry(--retryCount);
        co_await Engine::Delay(IDatabaseService::RetrySeconds, Engine::TimeBase::Unscaled);
    }
}

} // namespace Data
