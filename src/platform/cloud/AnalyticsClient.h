#pragma once

#include "engine/async/Task.h"
#include "platform/cloud/IAnalytics.h"

namespace Platform {

struct Endpoints;
class IPlayerAccount;

/// Sends each event in the signed-in player's name; the service takes none from anyone else.
class AnalyticsClient final : public IAnalytics {
public:
    AnalyticsClient(const Endpoints& endpoints, IPlayerAccount& account);

    void Record(const QString& name, const Engine::Json& parameters) override;

private:
    Engine::Task<> Send(Engine::Json event);

    QString _url;
    IPlayerAccount& _account;
    Engine::Owner _owner;
};

} // namespace Platform
