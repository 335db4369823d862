#pragma once

#include "data/time/IServerTimeProvider.h"
#include "engine/time/DateTime.h"

namespace Data {

/// The device's clock. Its local time is UTC as well.
class OfflineServerTimeProvider final : public IServerTimeProvider {
public:
    Engine::Task<QString> GetServerTimeAsync() override {
        co_return Engine::DateTime::UtcNow().Format(Engine::DateTime::UtcSeconds);
    }
    Engine::Task<QString> GetLocalTimeAsync() override { return GetServerTimeAsync(); }
    void UpdateTime() override {}
};

} // namespace Data
