#pragma once

#include "engine/async/Task.h"

namespace Platform {

/// Values set by the publisher. Reads answer from the last fetch that succeeded.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void SetEnvironmentId(const QString& id) = 0;
    virtual Engine::Task<> Fetch() = 0;

    virtual bool HasKey(const QString& key) const = 0;
    /// The key's value as JSON text.
    virtual QString GetJson(const QString& key, const QString& fallback = "{}") const = 0;
    /// The key's value when that is a text.
    virtual QString GetString(const QString& key, const QString& fallback = {}) const = 0;
};

} // namespace Platform
