#include "platform/cloud/AnalyticsClient.h"

#include "engine/core/Log.h"
#include "platform/Endpoints.h"
#include "platform/account/IPlayerAccount.h"

namespace Platform {

AnalyticsClient::AnalyticsClient(const Endpoints& endpoints, IPlayerAccount& account)
    : _url(endpoints.analytics), _account(account) {}

void AnalyticsClient::Record(const QString& name, const Engine::Json& parameters) {
    _owner.Start(Send({{"name", name}, {"parameters", parameters}}));
}

Engine::Task<> AnalyticsClient::Send(Engine::Json event) {
    try {
        co_await _account.Call(_url, event);
    } catch (const Engine::Error& error) {
        Engine::Log::Warning("[Analytics] Dropped {0}: {1}", Engine::TextOf(event, "name"), error.what());
    }
}

} // namespace Platform
