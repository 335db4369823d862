/*
 * Fetches JSON text over HTTP and picks single values out of such text. The two steps are
 * separate, so the caller has to deal with a missing body before it asks for a value.
 */
#include "data/online/WebRequestHelper.h"

#include "engine/async/Wait.h"
#include "engine/json/JsonText.h"
#include "platform/Locate.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/Url.h"

namespace Data {

Engine::Task<std::optional<QString>> WebRequestHelper::GetJsonAsync(QString url, int timeoutSeconds) {
    try {
        const Platform::HttpRequest request{.url = url, .timeoutSeconds = static_cast<double>(timeoutSeconds)};
        co_return QString::fromUtf8(co_await Platform::Locate<Platform::IHttpClient>().Fetch(request));
    } catch (const Engine::TimedOut&) {
        Engine::Log::Error("[WebRequestHelper] Request failed or timed out: {0} - ", Platform::WithoutQuery(url));
        co_return std::nullopt;
    }
}

std::optional<QString> WebRequestHelper::ExtractValue(const QString& json, const QStringList& keys) {
    if (json.isEmpty()) {
        return std::nullopt;
    }
    try {
        const Engine::Json object = Engine::ParseJson(json);
        if (!object.is_object()) {
            // Caught just below, so a valid document of the wrong kind is logged and answered like
            // malformed text.
            throw Engine::JsonError("expected an object, found {0}", object.type_name());
        }
        // The order of the keys decides, not that of the document, and the first key present ends
        // the search whatever its value.
        for (const QString& key : keys) {
            if (const auto found = object.find(key.toStdString()); found != object.end()) {
                return Engine::AsText(*found);
            }
        }
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error("[WebRequestHelper] Error parsing JSON: {0}", error.what());
    }
    return std::nullopt;
}

} // namespace Data
