/*
 * Turns the time provider's text into dates and spans into clock text, and runs the countdown to
 * the next reward. Both getters go through Parse, so an unreadable answer reaches whoever awaits
 * them as an exception.
 */
#include "economy/common/Time.h"

#include "data/time/IServerTimeProvider.h"
#include "engine/async/Wait.h"

namespace Economy {
namespace {

using Engine::DateTime;
using Engine::Task;
using namespace std::chrono_literals;

DateTime Parse(const QString& text) {
    if (const auto time = DateTime::Parse(text)) {
        return *time;
    }
    throw Engine::Error("The server time \"{0}\" is no date and time.", text);
}

// Hours are not wrapped at a day: 25 hours read "25:00:00". FormatTime takes the remainder by 24
// hours first and gives "01:00:00" for the same span.
QString FormatHours(Engine::TimeSpan time) {
    const std::chrono::hh_mm_ss parts(time);
    return Engine::Format("{0:02}:{1:02}:{2:02}", parts.hours().count(), parts.minutes().count(),
                          parts.seconds().count());
}

} // namespace

Task<DateTime> GetServerTime(Data::IServerTimeProvider& provider) {
    co_return Parse(co_await provider.GetServerTimeAsync());
}

Task<DateTime> GetLocalTime(Data::IServerTimeProvider& provider) {
    co_return Parse(co_await provider.GetLocalTimeAsync());
}

QString FormatTime(Engine::TimeSpan time) {
    return FormatHours(time % 24h);
}

// The arguments come by value, so they last as long as the coroutine. A `next` that is not after
// `localTime` shows nothing.
Task<> StartRewardCountdown(DateTime localTime, DateTime next, std::function<void(const QString&)> show) {
    for (Engine::TimeSpan left = next - localTime; left > 0s;) {
        // Subtracting before showing makes the last text zero: 3 seconds left show as 2, 1 and 0,
        // a second apart.
        left -= 1s;
        show(FormatHours(left));
        co_await Engine::Delay(1);
    }
    Engine::Log::Info("Награда доступна для получения!");
}

} // namespace Economy
