#include "platform/cloud/AnalyticsClient.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "platform/Endpoints.h"
#include "platform/account/IPlayerAccount.h"

namespace Platform {
namespace {

/// Events of a run that has not signed in yet, such as an ad network's switch during the boot, or of offline play.
constexpr std::size_t MaxWaitingEvents = 32;
constexpr double SignInPollSeconds = 1;

void Drop(const Engine::Json& event, const QString& reason) {
    Engine::Log::Warning("[Analytics] Dropped {0}: {1}", Engine::TextOf(event, "name"), reason);
}

} // namespace

AnalyticsClient::AnalyticsClient(const Endpoints& endpoints, IPlayerAccount& account)
    : _url(endpoints.analytics), _account(account) {}

void AnalyticsClient::Record(const QString& name, const Engine::Json& parameters) {
    Engine::Json event{{"name", name}, {"parameters", parameters}};
    if (_account.IsSignedIn() && _waiting.empty()) {
        _owner.Start(Send(std::move(event)));
        return;
    }
    if (_waiting.size() == MaxWaitingEvents) {
        Drop(_waiting.front(), "nobody has signed in");
        _waiting.pop_front();
    }
    _waiting.push_back(std::move(event));
    if (!_sendingWaiting.IsRunning()) {
        _sendingWaiting = _owner.Start(SendWaiting());
    }
}

Engine::Task<> AnalyticsClient::SendWaiting() {
    while (!_account.IsSignedIn()) {
        co_await Engine::Delay(SignInPollSeconds, Engine::TimeBase::Unscaled);
    }
    for (Engine::Json& event : std::exchange(_waiting, {})) {
        _owner.Start(Send(std::move(event)));
    }
}

Engine::Task<> AnalyticsClient::Send(Engine::Json event) {
    try {
        co_await _account.Call(_url, event);
    } catch (const Engine::Error& error) {
        Drop(event, error.what());
    }
}

} // namespace Platform
