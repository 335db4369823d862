#pragma once

#include "engine/content/ContentSystem.h"
#include "platform/http/IHttpClient.h"

namespace Platform {

class HttpContentTransport final : public Engine::IContentTransport {
public:
    explicit HttpContentTransport(IHttpClient& http) : _http(http) {}

    /// A download may take as long as it likes, provided that it keeps moving.
    Engine::Task<QByteArray> Fetch(QString url, qint64 maxBytes, Progress progress) override {
        return _http.Fetch({.url = std::move(url),
                            .timeoutSeconds = 0,
                            .stallSeconds = StallSeconds,
                            .maxBytes = maxBytes,
                            .onProgress = [progress](qint64 received, qint64) { progress(received); }});
    }

private:
    static constexpr double StallSeconds = 20;

    IHttpClient& _http;
};

} // namespace Platform
