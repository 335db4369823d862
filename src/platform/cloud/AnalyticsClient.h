#pragma once

#include "engine/async/Task.h"
#include "platform/cloud/IAnalytics.h"

#include <deque>

namespace Platform {

struct Endpoints;
class IPlayerAccount;

/// Sends each event in the signed-in player's name, since the service takes none from anyone else. Events that come
/// while nobody is signed in wait for the next sign-in of the run.
class AnalyticsClient final : public IAnalytics {
public:
    AnalyticsClient(const Endpoints& endpoints, IPlayerAccount& account);

    void Record(const QString& name, const Engine::Json& parameters) override;

private:
    Engine::Task<> SendWaiting();
    Engine::Task<> Send(Engine::Json event);

    QString _url;
    IPlayerAccount& _account;
    std::deque<Engine::Json> _waiting;
    Engine::Future<> _sendingWaiting;
    Engine::Owner _owner;
};

} // namespace Platform
