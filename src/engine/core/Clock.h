#pragma once

#include <QTimeZone>

#include <atomic>
#include <chrono>

namespace Engine {

/// The device's wall clock and time zone. Game time belongs to the main loop.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
    virtual QTimeZone TimeZone() const = 0;
};

class SystemClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
    QTimeZone TimeZone() const override { return QTimeZone::systemTimeZone(); }
};

/// Moves only when told to. Other threads may read the time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint start, QTimeZone zone = QTimeZone::utc()) : _now(start), _zone(std::move(zone)) {}

    TimePoint Now() const override { return _now; }
    QTimeZone TimeZone() const override { return _zone; }

    void Set(TimePoint now) { _now = now; }
    void SetTimeZone(QTimeZone zone) { _zone = std::move(zone); }
    void Advance(double seconds) {
        _now = Now() + std::chrono::round<TimePoint::duration>(std::chrono::duration<double>(seconds));
    }

private:
    std::atomic<TimePoint> _now;
    QTimeZone _zone;
};

} // namespace Engine
