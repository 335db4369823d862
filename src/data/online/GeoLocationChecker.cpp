#include "data/online/GeoLocationChecker.h"

#include "data/online/WebRequestHelper.h"
#include "data/settings/SettingsManager.h"
#include "platform/Endpoints.h"
#include "platform/Locate.h"
#include "platform/http/Url.h"

namespace Data {
namespace {

namespace Log = Engine::Log;

constexpr int RequestSeconds = 5;

Engine::Task<std::optional<QString>> Ask(QString service) {
    const QString url = service + "/json/";
    try {
        co_return co_await WebRequestHelper::GetJsonAsync(url, RequestSeconds);
    } catch (const Engine::Error& error) {
        Log::Warning("[GeoLocationChecker]: Request to {0} failed: {1}", Platform::WithoutQuery(url), error.what());
        co_return std::nullopt;
    }
}

} // namespace

Engine::Task<> GeoLocationChecker::CheckUserCountry() {
    const auto& endpoints = Platform::Locate<Platform::Endpoints>();
    auto answer = co_await Ask(endpoints.geoLocation);
    if (!answer) {
        answer = co_await Ask(endpoints.backupGeoLocation);
    }
    if (!answer || answer->isEmpty()) {
        Log::Error("[GeoLocationChecker]: [GeoLocationChecker] Server returned empty response!");
        co_return;
    }
    const QString code = WebRequestHelper::ExtractValue(*answer, {"countryCode", "country_code"}).value_or(QString());
    if (code.isEmpty()) {
        Log::Warning("[GeoLocationChecker]: Failed to retrieve country code from API response.");
        co_return;
    }
    try {
        SettingsManager::SettingsData().geoLocation = code;
        Log::Info("[GeoLocationChecker]: UserCountry: {0}", code);
    } catch (const Engine::Error& error) {
        Log::Error("[GeoLocationChecker]: JSON parsing error: {0}", error.what());
    }
}

} // namespace Data
