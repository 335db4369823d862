#pragma once

#include "platform/cloud/IAnalytics.h"
#include "platform/http/IHttpClient.h"

namespace Platform {

struct Endpoints;

class AnalyticsClient final : public IAnalytics {
public:
    AnalyticsClient(const Endpoints& endpoints, IHttpClient& http);

    void Record(const QString& name, const Engine::Json& parameters) override;

private:
    Engine::Task<> Send(Engine::Json event);

    QString _url;
    IHttpClient& _http;
    Engine::Owner _owner;
};

} // namespace Platform
