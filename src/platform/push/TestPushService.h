#pragma once

#include "engine/core/Log.h"
#include "platform/push/IPushService.h"

namespace Platform {

/// Stands in where nothing is pushed: it notes in the log what it was asked.
class TestPushService final : public IPushService {
public:
    void Initialize(const QString& appId) override { Engine::Log::Info("[Push] Initialized for {0}", appId); }
    bool HasPermission(const QString&) const override { return false; }
    void RequestPermission(const QString& permission) override {
        Engine::Log::Info("[Push] Requested {0}", permission);
    }
};

} // namespace Platform
