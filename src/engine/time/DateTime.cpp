/*
 * Turns clock readings into calendar fields and text, and back. A DateTime holds ticks since the
 * start of year 1 plus a zone label. Parsing gathers calendar fields, which FromParts checks and
 * packs into ticks, and ToParts unpacks them for Format. Tokenize gives ParseExact and Format the
 * same view of a pattern. Zone conversions move the ticks by the device's offset and stop at the
 * ends of the calendar, while operator+ raises an error there.
 */
#include "engine/time/DateTime.h"

#include "engine/core/Runtime.h"
#include "engine/core/Text.h"

#include <QRegularExpression>

namespace Engine {
namespace {

using namespace std::chrono;

constexpr sys_days YearOne = year(1) / 1 / 1;
constexpr TimeSpan UnixEpoch = sys_days() - YearOne;
constexpr TimeSpan Latest = sys_days(year(10000) / 1 / 1) - YearOne - TimeSpan(1);
constexpr int FractionDigits = 7;

/// The device's offset from UTC at an instant.
TimeSpan OffsetAt(DateTime utc) {
    const QTimeZone zone = Runtime::Current().WallClock().TimeZone();
    return seconds(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utc.ToUnixMilliseconds(), Qt::UTC)));
}

// Digits after the decimal point as ticks: "5" becomes 5000000, "123456789" is cut to 1234567, and
// no digits give 0.
int FractionOf(const QString& digits) {
    return digits.leftJustified(FractionDigits, '0', true).toInt();
}

/// A run of one field letter, or one character that stands for itself.
struct Token {
    QChar character;
    int width = 0;

    bool IsField() const { return width > 0; }
};

// "yyyy-MM" gives a y of width 4, a dash and an M of width 2. Quotes only switch the mode and
// leave no token.
std::vector<Token> Tokenize(const QString& pattern) {
    std::vector<Token> tokens;
    bool quoted = false;
    for (const QChar character : pattern) {
        if (character == '\'') {
            quoted = !quoted;
        } else if (quoted || !QStringView(u"yMdHmsf").contains(character)) {
            tokens.push_back({character});
        } else if (!tokens.empty() && tokens.back().IsField() && tokens.back().character == character) {
            ++tokens.back().width;
        } else {
            tokens.push_back({character, 1});
        }
    }
    return tokens;
}

} // namespace

// The order of the fields must match the letters in operator[], and also the lists that Parse and
// ToParts fill in by position.
struct DateTime::Parts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fraction = 0;

    int& operator[](QChar letter) {
        const std::array fields{&year, &month, &day, &hour, &minute, &second, &fraction};
        return *fields.at(QStringView(u"yMdHmsf").indexOf(letter));
    }
};

DateTime DateTime::UtcNow() {
    return {UnixEpoch + floor<TimeSpan>(Runtime::Current().WallClock().Now().time_since_epoch()), Zone::Utc};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t count) {
    // Limited first, so that the conversion to ticks cannot overflow.
    const auto limit = ceil<milliseconds>(Latest);
    // The limit is rounded up past Latest, so a count that is too large still raises the error in
    // operator+ instead of becoming a valid time.
    return DateTime(UnixEpoch, Zone::Utc) + std::clamp(milliseconds(count), -limit, limit);
}

std::optional<DateTime> DateTime::Parse(const QString& text) {
    static const QRegularExpression iso(R"(^(\d{4})-(\d\d)-(\d\d))"
                                        R"((?:[T ](\d\d):(\d\d)(?::(\d\d)(?:[.,](\d+))?)?)"
                                        R"((?:(Z)|([+-])([01]\d)(?::?([0-5]\d))?)?)?$)");
    const auto match = iso.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Groups that took no part in the match read as 0, so a date alone means midnight.
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    const auto time =
        FromParts({number(1), number(2), number(3), number(4), number(5), number(6), FractionOf(match.captured(7))});
    if (time && match.hasCaptured(8)) {
        return time->WithZone(Zone::Utc);
    }
    if (time && match.hasCaptured(9)) {
        const TimeSpan offset = hours(number(10)) + minutes(number(11));
        // A reading with a positive offset is ahead of UTC, so 12:00+02:00 is 10:00 UTC.
        return time->Shifted(match.captured(9) == "+" ? -offset : offset, Zone::Utc).ToLocal();
    }
    return time;
}

std::optional<DateTime> DateTime::ParseExact(const QString& text, const QString& pattern) {
    Parts parts;
    qsizetype at = 0;
    for (const Token& token : Tokenize(pattern)) {
        if (!token.IsField()) {
            if (at == text.size() || text[at++] != token.character) {
                return std::nullopt;
            }
            continue;
        }
        QString digits;
        // A single letter takes one or two digits, so "d" reads both 5 and 15. Wider fields take
        // exactly their width.
        while (digits.size() < std::max(token.width, 2) && at < text.size() && text[at] >= '0' && text[at] <= '9') {
            digits += text[at++];
        }
        if (digits.size() < token.width) {
            return std::nullopt;
        }
        parts[token.character] = token.character == 'f' ? FractionOf(digits) : digits.toInt();
    }
    return at == text.size() ? FromParts(parts) : std::nullopt;
}

QString DateTime::Format(const QString& pattern) const {
    Parts parts = ToParts();
    QString text;
    for (const Token& token : Tokenize(pattern)) {
        if (!token.IsField()) {
            text += token.character;
        } else if (token.character == 'f') {
            // Padded to seven digits before it is cut, so 500 ticks under "fff" give "000".
            // Nothing is rounded.
            text += QString::number(parts.fraction).rightJustified(FractionDigits, '0').left(token.width);
        } else {
            // Padding never shortens a number: "yy" writes 2025 in full.
            text += QString::number(parts[token.character]).rightJustified(token.width, '0');
        }
    }
    return text;
}

QString DateTime::ToRoundTrip() const {
    const QString reading = Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (_zone != Zone::Local) {
        return _zone == Zone::Utc ? reading + 'Z' : reading;
    }
    // Subtraction ignores zones, so the local reading less the UTC one is the offset. The sign is
    // written apart because -30 minutes has 0 hours, which would lose it.
    const auto offset = duration_cast<minutes>(*this - ToUtc()).count();
    return Engine::Format("{0}{1}{2:02}:{3:02}", reading, offset < 0 ? '-' : '+', std::abs(offset) / 60,
                          std::abs(offset) % 60);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // Rounds down, not towards zero, so one tick before 1970 is -1.
    return floor<milliseconds>(ToUtc()._sinceYearOne - UnixEpoch).count();
}

DateTime DateTime::ToUtc() const {
    // This also ends a recursion: OffsetAt calls ToUnixMilliseconds, which comes back here, so
    // OffsetAt must be given times marked as UTC.
    if (_zone == Zone::Utc) {
        return *this;
    }
    // The offset depends on the instant that is being looked for; near a clock change the first guess is an hour off.
    const DateTime guess = Shifted(-OffsetAt(WithZone(Zone::Utc)), Zone::Utc);
    // Where clocks go from +1 to +2 at 01:00 UTC, a reading of 01:30 is first guessed as 23:30 UTC
    // the day before; the offset there is +1, which gives 00:30 UTC.
    return Shifted(-OffsetAt(guess), Zone::Utc);
}

DateTime DateTime::ToLocal() const {
    return _zone == Zone::Local ? *this : Shifted(OffsetAt(WithZone(Zone::Utc)), Zone::Local);
}

int DateTime::DaysSince(DateTime earlier) const {
    // Counts midnights, not spans of 24 hours: 23:59 to 00:01 is one day. Negative if `earlier` is
    // the later date.
    return static_cast<int>(duration_cast<days>(Date() - earlier.Date()).count());
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Compares with the room left on either side, because adding first could overflow.
    if (span < -_sinceYearOne || span > Latest - _sinceYearOne) {
        throw Error("The time lies outside the years 1 to 9999.");
    }
    return {_sinceYearOne + span, _zone};
}

std::optional<DateTime> DateTime::FromParts(Parts parts) {
    // QDate refuses year 0 and days such as 30 February but accepts years past 9999, hence the
    // separate test.
    if (parts.year > 9999 || !QDate::isValid(parts.year, parts.month, parts.day) ||
        !QTime::isValid(parts.hour, parts.minute, parts.second)) {
        return std::nullopt;
    }
    const auto time = hours(parts.hour) + minutes(parts.minute) + seconds(parts.second) + TimeSpan(parts.fraction);
    return DateTime(sys_days(year(parts.year) / parts.month / parts.day) - YearOne + time, Zone::Unspecified);
}

DateTime::Parts DateTime::ToParts() const {
    const year_month_day date(YearOne + floor<days>(_sinceYearOne));
    // The time since midnight is in ticks, so the subseconds are ticks too, from 0 to 9999999.
    const hh_mm_ss time(*this - Date());
    return {int(date.year()),
            int(unsigned(date.month())),
            int(unsigned(date.day())),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count()),
            int(time.subseconds().count())};
}

DateTime DateTime::Shifted(TimeSpan offset, Zone zone) const {
    return {std::clamp(_sinceYearOne + offset, TimeSpan(), Latest), zone};
}

} // namespace Engine
