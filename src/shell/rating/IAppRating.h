#pragma once

#include "engine/async/Task.h"

namespace Shell {

class IAppRating {
public:
    virtual ~IAppRating() = default;

    /// Whether the store took the request. It goes on whether or not anyone waits for it.
    virtual Engine::Future<bool> TryRequestReviewAsync() = 0;
};

/// For a build that is in no store.
class DefaultAppRating final : public IAppRating {
public:
    Engine::Future<bool> TryRequestReviewAsync() override { return Engine::Ready(true); }
};

} // namespace Shell
