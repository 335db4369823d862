#pragma once

#include "engine/async/Task.h"

namespace Data {

/// The time by which refills and rewards go. Asking never fails.
class IServerTimeProvider {
public:
    virtual ~IServerTimeProvider() = default;

    /// In UTC, as "yyyy-MM-dd'T'HH:mm:ss'Z'".
    virtual Engine::Task<QString> GetServerTimeAsync() = 0;
    /// Online, the same instant in the device's time zone and without the "Z".
    virtual Engine::Task<QString> GetLocalTimeAsync() = 0;
    /// Starts to synchronise anew.
    virtual void UpdateTime() = 0;
};

} // namespace Data
