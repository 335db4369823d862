/*
 * Keeps server time as an offset from the device's clock, so that after the first fetch a reading
 * needs no request. The first reading fetches the time and waits for it; later refreshes run in
 * the background and replace the offset when they end. Both ways ask the cloud function if the
 * player is signed in, and otherwise, or when that fails, go on to the web time services and at
 * last to the device's own clock.
 */
#include "data/time/OnlineServerTimeProvider.h"

#include "data/online/WebRequestHelper.h"
#include "engine/core/Log.h"
#include "platform/Endpoints.h"
#include "platform/account/IPlayerAccount.h"
#include "platform/cloud/IFunctions.h"
#include "platform/http/Url.h"

namespace Data {
namespace {

using Engine::DateTime;
using Engine::Task;
namespace Log = Engine::Log;

// The limit for one request. The two services are asked in turn, so a fetch may spend it twice, 10
// seconds in all.
constexpr int RequestSeconds = 5;

/// Empty when the service is late.
Task<QString> Ask(QString url) {
    co_return (co_await WebRequestHelper::GetJsonAsync(url, RequestSeconds)).value_or(QString());
}

} // namespace

Task<QString> OnlineServerTimeProvider::GetServerTimeAsync() {
    co_return (co_await GetServerTime()).Format(DateTime::UtcSeconds);
}

Task<QString> OnlineServerTimeProvider::GetLocalTimeAsync() {
    co_return (co_await GetPlayerLocalTime()).Format("yyyy-MM-dd'T'HH:mm:ss");
}

void OnlineServerTimeProvider::UpdateTime() {
    // Before the first fetch has finished there is nothing to refresh, as the first reading
    // fetches by itself. Readings made during a refresh go on using the old offset.
    if (_serverTimeOffset) {
        _owner.Start(UpdateTimeOffset());
    }
}

Task<DateTime> OnlineServerTimeProvider::GetServerTime() {
    if (!_serverTimeOffset) {
        co_await InitializeServerTime();
    }
    // The offset is device minus server, hence the subtraction: if the device showed 12:00:10 when
    // the server said 12:00:00, the offset is 10 seconds, and a device time of 12:05:10 gives
    // 12:05:00.
    co_return DateTime::UtcNow() - *_serverTimeOffset;
}

Task<DateTime> OnlineServerTimeProvider::GetPlayerLocalTime() {
    co_return (co_await GetServerTime()).ToLocal();
}

Task<> OnlineServerTimeProvider::InitializeServerTime() {
    std::optional<DateTime> cloudTime;
    try {
        if (_account.IsSignedIn()) {
            cloudTime = co_await FetchFromCloud();
        }
    } catch (const Engine::Error& error) {
        Log::Warning("Error while getting server time: {0}", error.what());
    }
    // Stands outside the handler because C++ allows no co_await in a catch block. The time is
    // still empty here if the player is signed out or the cloud call failed.
    co_await Adopt(cloudTime);
    Log::Info("Server time initialized.");
}

Task<> OnlineServerTimeProvider::UpdateTimeOffset() {
    std::optional<DateTime> cloudTime;
    try {
        if (_account.IsSignedIn()) {
            cloudTime = co_await FetchFromCloud();
            Log::Info("Server time updated.");
        } else {
            Log::Warning("Not logged in. Using device time instead of server time.");
        }
    } catch (const Engine::Error& error) {
        Log::Error("Error while updating server time: {0}", error.what());
    }
    co_await Adopt(cloudTime);
}

// Leaves the offset set whenever it completes, which GetServerTime relies on when it dereferences
// it.
Task<> OnlineServerTimeProvider::Adopt(std::optional<DateTime> cloudTime) {
    if (!cloudTime) {
        cloudTime = co_await FetchUtcFromTimeApi();
    }
    _serverTimeOffset = DateTime::UtcNow() - *cloudTime;
}

Task<DateTime> OnlineServerTimeProvider::FetchFromCloud() {
    const Engine::Json result = co_await _functions.CallAsPlayer("ServerTimeModule", Engine::Json::object());
    // The error is caught by both callers, which then turn to the time services.
    if (!result.is_number_integer()) {
        throw Engine::Error("The answer is not a number of milliseconds.");
    }
    co_return DateTime::FromUnixMilliseconds(result.get<std::int64_t>());
}

Task<DateTime> OnlineServerTimeProvider::FetchUtcFromTimeApi() {
    try {
        QString answer = co_await Ask(_endpoints.time);
        // Only an empty answer brings in the backup. One that arrives but cannot be read ends in
        // the handler below, with device time.
        if (answer.isEmpty()) {
            Log::Warning("Primary time API failed. Trying backup...");
            answer = co_await Ask(Engine::Format("{0}/v2.1/get-time-zone?key={1}&format=json&by=zone&zone=Etc/UTC",
                                                 _endpoints.backupTime, Platform::Escaped(_endpoints.backupTimeKey)));
        }
        if (answer.isEmpty()) {
            Log::Error("Both time APIs failed. Falling back to device time.");
            co_return DateTime::UtcNow();
        }
        const auto text =
            WebRequestHelper::ExtractValue(answer, {"datetime", "dateTime", "formatted", "currentDateTime"});
        const auto time = DateTime::Parse(text.value_or(QString()));
        if (!time) {
            throw Engine::Error("The answer holds no date and time.");
        }
        // The text is read as UTC, which is why the backup is asked for the zone Etc/UTC.
        co_return time->AssumeUtc();
    } catch (const Engine::Error& error) {
        Log::Error("Error parsing time API response: {0}", error.what());
        co_return DateTime::UtcNow();
    }
}

} // namespace Data
