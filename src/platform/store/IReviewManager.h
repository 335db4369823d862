#pragma once

#include "engine/async/Task.h"

#include <optional>

namespace Platform {

/// The store's in-app review. It never tells whether the player left one.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    /// What launching needs; nothing when the store reports an error.
    virtual Engine::Task<std::optional<QString>> RequestReviewFlow() = 0;
    /// False when the store reports an error.
    virtual Engine::Task<bool> LaunchReviewFlow(QString reviewInfo) = 0;
};

} // namespace Platform
