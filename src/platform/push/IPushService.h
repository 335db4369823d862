#pragma once

#include <QString>

namespace Platform {

/// Push notifications, and the system's permission to show them.
class IPushService {
public:
    virtual ~IPushService() = default;

    virtual void Initialize(const QString& appId) = 0;
    virtual bool HasPermission(const QString& permission) const = 0;
    virtual void RequestPermission(const QString& permission) = 0;
};

} // namespace Platform
