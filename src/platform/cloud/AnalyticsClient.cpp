#include "platform/cloud/AnalyticsClient.h"

#include "engine/core/Log.h"
#include "platform/Endpoints.h"

namespace Platform {

AnalyticsClient::AnalyticsClient(const Endpoints& endpoints, IHttpClient& http)
    : _url(endpoints.analytics), _http(http) {}

void AnalyticsClient::Record(const QString& name, const Engine::Json& parameters) {
    _owner.Start(Send({{"name", name}, {"parameters", parameters}}));
}

Engine::Task<> AnalyticsClient::Send(Engine::Json event) {
    try {
        co_await _http.Fetch(HttpRequest::WithJson(_url, event));
    } catch (const Engine::Error& error) {
        Engine::Log::Warning("[Analytics] Dropped {0}: {1}", Engine::TextOf(event, "name"), error.what());
    }
}

} // namespace Platform
