#pragma once

#include "platform/http/IHttpClient.h"

class QNetworkAccessManager;

namespace Platform {

/// HTTP and HTTPS, with certificates verified.
class HttpClient final : public IHttpClient {
public:
    HttpClient();
    ~HttpClient() override;

    Engine::Task<HttpResponse> Send(HttpRequest request) override;

private:
    QNetworkAccessManager& FreeManager();

    std::vector<std::unique_ptr<QNetworkAccessManager>> _managers;
};

} // namespace Platform
