#pragma once

#include "platform/cloud/IRemoteConfig.h"
#include "platform/http/IHttpClient.h"

namespace Platform {

struct Endpoints;

/// Keeps its last answer in RemoteConfigCache.json, and starts from that file when it finds one.
class RemoteConfigClient final : public IRemoteConfig {
public:
    RemoteConfigClient(const Endpoints& endpoints, IHttpClient& http);

    void SetEnvironmentId(const QString& id) override { _environmentId = id; }
    Engine::Task<> Fetch() override;

    bool HasKey(const QString& key) const override;
    QString GetJson(const QString& key, const QString& fallback) const override;
    QString GetString(const QString& key, const QString& fallback) const override;

private:
    QString _url;
    IHttpClient& _http;
    QString _cachePath;
    QString _environmentId;
    Engine::Json _values;
};

} // namespace Platform
