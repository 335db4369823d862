/*
 * Checks how DateTime parses, prints and calculates, with the fixture's clock supplying both the
 * current time and the local zone. Results are mostly compared as text with seven decimals and a
 * zone suffix, where a time without a zone has no suffix.
 */
#include "engine/time/DateTime.h"

#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using Engine::DateTime;
using DateTimeTest = EngineTest;

// Turns a refused parse into "none", so good and bad input fit in one table.
QString Shown(std::optional<DateTime> time) {
    return time ? time->ToRoundTrip() : "none";
}

TEST_F(DateTimeTest, ParsesIsoFormsAndNothingElse) {
    clock.SetTimeZone(QTimeZone(3 * 3600));
    // A time with an offset is converted to the local zone: 22:30 at -01:30 is midnight UTC, hence
    // 03:00 the next day at +03:00. Digits past the seventh are cut, not rounded, so .123456789
    // gives .1234567. 2025 has no 29 February, and hour 24 is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-01T10:15:30.1234567Z", "2025-03-01T10:15:30.1234567Z"},
        {"2025-03-01T10:15:30Z", "2025-03-01T10:15:30.0000000Z"},
        {"2025-03-01T10:15:30.123456789Z", "2025-03-01T10:15:30.1234567Z"},
        {"2025-03-01T22:30:00.5-01:30", "2025-03-02T03:00:00.5000000+03:00"},
        {"2025-03-01 10:15", "2025-03-01T10:15:00.0000000"},
        {"2024-02-29", "2024-02-29T00:00:00.0000000"},
        {"0001-01-01T00:00:00.0000000", "0001-01-01T00:00:00.0000000"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
        {"2025-02-29", "none"},
        {"0000-01-01", "none"},
        {"2025-03-01T24:00:00", "none"},
        {"2025-03-01T10:15:30Zulu", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Shown(DateTime::Parse(text)), expected) << text;
    }
}

TEST_F(DateTimeTest, AnExactPatternMustFitTheWholeText) {
    // H takes one or two digits, while HH insists on two.
    EXPECT_EQ(Shown(DateTime::ParseExact("18.12.2026 4:03:22", "dd.MM.yyyy H:mm:ss")), "2026-12-18T04:03:22.0000000");
    EXPECT_EQ(Shown(DateTime::ParseExact("18.12.2026 14:03:22", "dd.MM.yyyy H:mm:ss")), "2026-12-18T14:03:22.0000000");
    EXPECT_FALSE(DateTime::ParseExact("18.12.2026 4:03:22", "dd.MM.yyyy HH:mm:ss"));
    const QString claim = "yyyy-MM-ddTHH:mm:ss.fffffff";
    EXPECT_EQ(Shown(DateTime::ParseExact("2026-12-18T14:03:22.0000001", claim)), "2026-12-18T14:03:22.0000001");
    EXPECT_FALSE(DateTime::ParseExact("2026-12-18T14:03:22.0000000Z", claim));
    EXPECT_FALSE(DateTime::ParseExact("2026-12", DateTime::Day));
}

TEST_F(DateTimeTest, FollowsTheInjectedClockAndZoneAndStaysWithinTheCalendar) {
    clock.SetTimeZone(QTimeZone(13 * 3600));
    EXPECT_EQ(DateTime::UtcNow().Format(DateTime::UtcSeconds), "2026-03-14T12:00:00Z");
    // Noon UTC is 01:00 on the 15th at +13:00. DaysSince therefore counts calendar dates, and 23
    // hours remain until midnight.
    EXPECT_EQ(DateTime::Now().Format(DateTime::Day), "2026-03-15");
    EXPECT_EQ(DateTime::Now().DaysSince(DateTime::UtcNow()), 1);
    EXPECT_EQ(DateTime::Now().Date().AddDays(1) - DateTime::Now(), std::chrono::hours(23));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(DateTime::Now().ToUnixMilliseconds()), DateTime::UtcNow());
    // Thirteen hours before the first moment would leave the calendar, so the conversion stops at
    // that moment, whereas AddDays throws.
    EXPECT_EQ(DateTime().ToUtc(), DateTime());
    EXPECT_THROW(DateTime().AddDays(-1), Engine::Error);
    EXPECT_THROW(DateTime::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::max()), Engine::Error);
}

} // namespace
} // namespace Tests
