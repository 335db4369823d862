#include "platform/http/IHttpClient.h"

#include "platform/http/Url.h"

namespace Platform {
namespace {

/// Services explain themselves as {"error": text} or as {"error": {"status": code, "message": text}}.
HttpError ErrorOf(const HttpResponse& response) {
    constexpr int MaxReasonLength = 200;
    const Engine::Json body = [&] {
        try {
            return Engine::ParseJson(response.body);
        } catch (const Engine::JsonError&) {
            return Engine::Json();
        }
    }();
    const Engine::Json& error = Engine::Member(body, "error");
    const QString reason = Engine::TextOf(body, "error", Engine::TextOf(error, "message"));
    const QString message = Engine::Format("HTTP {0} {1}", response.status, WithoutQuery(reason).left(MaxReasonLength));
    return HttpError(message.trimmed(), response.status, Engine::TextOf(error, "status"));
}

} // namespace

HttpRequest HttpRequest::WithJson(QString url, const Engine::Json& body, QByteArray method) {
    return {.url = std::move(url),
            .method = std::move(method),
            .headers = {{"Content-Type", "application/json"}},
            .body = Engine::ToText(body).toUtf8()};
}

Engine::Task<QByteArray> IHttpClient::Fetch(HttpRequest request) {
    const HttpResponse response = co_await Send(std::move(request));
    if (!response.IsSuccess()) {
        throw ErrorOf(response);
    }
    co_return response.body;
}

Engine::Task<Engine::Json> IHttpClient::FetchJson(HttpRequest request) {
    co_return Engine::ParseJson(co_await Fetch(std::move(request)));
}

} // namespace Platform
