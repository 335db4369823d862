#pragma once

#include "engine/core/Log.h"
#include "platform/store/IReviewManager.h"

namespace Platform {

/// Stands in where there is no store: it notes the request in the log and reports an error.
class TestReviewManager final : public IReviewManager {
public:
    Engine::Task<std::optional<QString>> RequestReviewFlow() override {
        Engine::Log::Info("[Review] A review was requested, but this device has no store.");
        co_return std::nullopt;
    }

    Engine::Task<bool> LaunchReviewFlow(QString) override { co_return false; }
};

} // namespace Platform
