#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace Engine {

/// A length of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

inline TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// A date and a time of day between the years 1 and 9999, to 100 ns. Comparing and subtracting take the readings as
/// they are, whatever their zones. "Now" and "local" come from the runtime's clock.
class DateTime {
public:
    enum class Zone { Unspecified, Utc, Local };

    /// Patterns for Format and ParseExact.
    static constexpr auto UtcSeconds = "yyyy-MM-dd'T'HH:mm:ss'Z'";
    static constexpr auto Day = "yyyy-MM-dd";

    /// The earliest time there is.
    DateTime() = default;

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }
    /// Raises an error for a time outside the years 1 to 9999, as does all arithmetic.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// ISO 8601: a date, optionally with a time after "T" or a space. "Z" gives a UTC time, an offset gives the same
    /// instant in local time, and without either the zone is unspecified.
    static std::optional<DateTime> Parse(const QString& text);
    /// The whole text must fit the pattern (see Format). The zone is unspecified.
    static std::optional<DateTime> ParseExact(const QString& text, const QString& pattern);

    /// Fills yyyy, MM, dd, HH, mm, ss (one letter: unpadded) and f to fffffff; other and 'quoted' characters stay.
    QString Format(const QString& pattern) const;
    /// Such as 2025-03-01T10:15:30.1234567Z: all seven digits, then "Z", the local offset or nothing.
    QString ToRoundTrip() const;
    std::int64_t ToUnixMilliseconds() const;

    Zone GetZone() const { return _zone; }
    /// The same reading, said to be in another zone.
    DateTime WithZone(Zone zone) const { return {_sinceYearOne, zone}; }
    /// An unspecified time is taken as local.
    DateTime ToUtc() const;
    /// An unspecified time is taken as UTC.
    DateTime ToLocal() const;
    /// For texts that mean UTC when they name no zone.
    DateTime AssumeUtc() const { return _zone == Zone::Local ? ToUtc() : WithZone(Zone::Utc); }

    /// Midnight at the start of this day.
    DateTime Date() const { return {std::chrono::floor<std::chrono::days>(_sinceYearOne), _zone}; }
    DateTime AddDays(int days) const { return *this + std::chrono::days(days); }
    /// Whole days from the date of `earlier` to this date.
    int DaysSince(DateTime earlier) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return _sinceYearOne - other._sinceYearOne; }
    bool operator==(const DateTime& other) const { return _sinceYearOne == other._sinceYearOne; }
    auto operator<=>(const DateTime& other) const { return _sinceYearOne <=> other._sinceYearOne; }

private:
    struct Parts;

    DateTime(TimeSpan sinceYearOne, Zone zone) : _sinceYearOne(sinceYearOne), _zone(zone) {}
    static std::optional<DateTime> FromParts(Parts parts);
    Parts ToParts() const;
    /// Stops at the ends of the calendar.
    DateTime Shifted(TimeSpan offset, Zone zone) const;

    TimeSpan _sinceYearOne{};
    Zone _zone = Zone::Unspecified;
};

} // namespace Engine
