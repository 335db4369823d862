#pragma once

#include "engine/async/Task.h"
#include "engine/time/DateTime.h"

#include <functional>

namespace Data {
class IServerTimeProvider;
}

namespace Economy {

/// In UTC.
Engine::Task<Engine::DateTime> GetServerTime(Data::IServerTimeProvider& provider);
/// The server's time as it reads in the device's time zone. The economy's days turn over by this.
Engine::Task<Engine::DateTime> GetLocalTime(Data::IServerTimeProvider& provider);

/// Hours, minutes and seconds, two digits each. Whole days are dropped.
QString FormatTime(Engine::TimeSpan time);

/// Shows the time left from `localTime` to `next`, at once and then every second, and is done when there is none. The
/// hours are counted whole, past a day too.
Engine::Task<> StartRewardCountdown(Engine::DateTime localTime, Engine::DateTime next,
                                    std::function<void(const QString&)> show);

/// The same to the end of the day of `localTime`.
inline Engine::Task<> StartRewardCountdown(Engine::DateTime localTime, std::function<void(const QString&)> show) {
    return StartRewardCountdown(localTime, localTime.Date().AddDays(1), std::move(show));
}

} // namespace Economy
