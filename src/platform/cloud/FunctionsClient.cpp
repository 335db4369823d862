#include "platform/cloud/FunctionsClient.h"

#include "platform/Endpoints.h"
#include "platform/account/IPlayerAccount.h"

namespace Platform {

FunctionsClient::FunctionsClient(const Endpoints& endpoints, IHttpClient& http, IPlayerAccount& account)
    : _url(endpoints.functions + "/"), _http(http), _account(account) {}

Engine::Task<Engine::Json> FunctionsClient::Call(QString name, Engine::Json arguments) {
    const Engine::Json answer = co_await _http.FetchJson(HttpRequest::WithJson(_url + name, {{"data", arguments}}));
    co_return Engine::Member(answer, "result");
}

Engine::Task<Engine::Json> FunctionsClient::CallAsPlayer(QString name, Engine::Json arguments) {
    const Engine::Json answer = co_await _account.Call(_url + name, {{"data", arguments}});
    co_return Engine::Member(answer, "result");
}

} // namespace Platform
