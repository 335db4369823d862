#include "platform/account/Session.h"

#include "engine/core/Runtime.h"

namespace Platform {
namespace {

Engine::Clock::TimePoint Now() {
    return Engine::Runtime::Current().WallClock().Now();
}

} // namespace

Session::Session(IHttpClient& http, QString renewalUrl, const Engine::Json& grant)
    : _http(http),
      _renewalUrl(std::move(renewalUrl)),
      _userId(Engine::TextOf(grant, "userId")),
      _refreshToken(Engine::TextOf(grant, "refreshToken")) {
    Accept(grant);
}

Engine::Task<QString> Session::Token() {
    // A clock that was set back says as little about the token's age as one that ran on.
    if (std::chrono::abs(Now() - _grantedAt) >= _lifetime / 2) {
        Accept(co_await _http.FetchJson(HttpRequest::WithJson(_renewalUrl, {{"refreshToken", _refreshToken}})));
    }
    co_return _token;
}

void Session::Accept(const Engine::Json& grant) {
    const QString token = Engine::TextOf(grant, "token");
    const Engine::Json& lifetime = Engine::Member(grant, "expiresIn");
    if (token.isEmpty() || _userId.isEmpty() || _refreshToken.isEmpty() || !lifetime.is_number_integer()) {
        throw Engine::Error("The answer to the sign-in is incomplete.");
    }
    _token = token;
    _lifetime = std::chrono::seconds(lifetime.get<int>());
    _grantedAt = Now();
}

} // namespace Platform
