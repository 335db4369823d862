/*
 * Asks a web service for the player's country and stores the code in the settings, with a second
 * service as a fallback. Ask reduces a late or failed request to an empty result, which is what
 * sends CheckUserCountry on to the backup. The setting is written only once a code that is not
 * empty has been found.
 */
#include "data/online/GeoLocationChecker.h"

#include "data/online/WebRequestHelper.h"
#include "data/settings/SettingsManager.h"
#include "platform/Endpoints.h"
#include "platform/Locate.h"
#include "platform/http/Url.h"

namespace Data {
namespace {

constexpr int RequestSeconds = 5;

Engine::Task<std::optional<QString>> Ask(QString service) {
    const QString url = service + "/json/";
    try {
        co_return co_await WebRequestHelper::GetJsonAsync(url, RequestSeconds);
    } catch (const Engine::Error& error) {
        GeoLocationChecker::PrintDebugMessage(
            Engine::Format("Request to {0} failed: {1}", Platform::WithoutQuery(url), error.what()),
            MessageType::Warning);
        co_return std::nullopt;
    }
}

} // namespace

Engine::Task<> GeoLocationChecker::CheckUserCountry() {
    const auto& endpoints = Platform::Locate<Platform::Endpoints>();
    auto answer = co_await Ask(endpoints.geoLocation);
    // The services are asked in turn, so with 5 seconds for each the check can take about 10. An
    // empty body still counts as an answer and does not lead to the backup.
    if (!answer) {
        answer = co_await Ask(endpoints.backupGeoLocation);
    }
    if (!answer || answer->isEmpty()) {
        PrintDebugMessage("[GeoLocationChecker] Server returned empty response!", MessageType::Error);
        co_return;
    }
    // The services may spell the key differently: {"countryCode": "DE"} and {"country_code": "DE"}
    // both give DE. A missing key and an empty value are treated alike below.
    const QString code = WebRequestHelper::ExtractValue(*answer, {"countryCode", "country_code"}).value_or(QString());
    if (code.isEmpty()) {
        PrintDebugMessage("Failed to retrieve country code from API response.", MessageType::Warning);
        co_return;
    }
    try {
        SettingsManager::SettingsData().geoLocation = code;
        PrintDebugMessage(Engine::Format("UserCountry: {0}", code), MessageType::Verbose);
    } catch (const Engine::Error& error) {
        PrintDebugMessage(Engine::Format("JSON parsing error: {0}", error.what()), MessageType::Error);
    }
}

void GeoLocationChecker::PrintDebugMessage(const QString& message, MessageType type) {
    if (PrintDebugMessages) {
        LogAs(type, "[GeoLocationChecker]: " + message);
    }
}

} // namespace Data
