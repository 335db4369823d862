#include "platform/account/PlayerAccountClient.h"

#include "engine/core/Log.h"
#include "platform/Endpoints.h"
#include "platform/account/Session.h"
#include "platform/device/IDevice.h"

namespace Platform {
namespace {

using Engine::Json;

PlayerInfo ReadInfo(const Json& answer) {
    PlayerInfo info;
    if (const Json& createdAt = Engine::Member(answer, "createdAt"); createdAt.is_number_unsigned()) {
        info.createdAt = Engine::Clock::TimePoint(std::chrono::seconds(createdAt.get<std::uint32_t>()));
    }
    for (const Json& provider : Engine::Member(answer, "providers")) {
        if (provider.is_string()) {
            info.providers.append(provider.get<QString>());
        }
    }
    return info;
}

Engine::Task<Json> WithRefusals(Engine::Task<Json> request) {
    try {
        co_return co_await request;
    } catch (const HttpError& error) {
        if (error.status >= 400 && error.status < 500) {
            throw AuthenticationError(error.what(), error.code);
        }
        throw;
    }
}

} // namespace

PlayerAccountClient::PlayerAccountClient(const Endpoints& endpoints, IHttpClient& http, IDevice& device,
                                         IAccountCache& cache)
    : _url(endpoints.account), _http(http), _device(device), _cache(cache) {}

QString PlayerAccountClient::PlayerId() const {
    return _session ? _session->UserId() : QString();
}

Engine::Task<PlayerInfo> PlayerAccountClient::FetchInfo() {
    co_await Update("/info", Json::object());
    co_return _info;
}

Engine::Future<> PlayerAccountClient::SignInAnonymously() {
    // A second sign-in beside a slow first one would make a second account.
    if (!_anonymousSignIn.IsRunning()) {
        _anonymousSignIn = _owner.Start(ResumeOrCreate());
    }
    return _anonymousSignIn;
}

Engine::Future<> PlayerAccountClient::SignInWith(QString provider, QString proof) {
    return _owner.Start(SignIn("/signIn", {{"provider", provider}, {"proof", proof}}));
}

Engine::Future<> PlayerAccountClient::Link(QString provider, QString proof) {
    return _owner.Start(Update("/link", {{"provider", provider}, {"proof", proof}}));
}

Engine::Future<> PlayerAccountClient::Unlink(QString provider) {
    return _owner.Start(Update("/unlink", {{"provider", provider}}));
}

void PlayerAccountClient::SignOut() {
    _session.reset();
    _info = {};
}

Engine::Task<QString> PlayerAccountClient::AccessToken() {
    const auto session = RequireSession();
    co_return co_await session->Token();
}

Engine::Task<Json> PlayerAccountClient::Call(QString url, Json body) {
    const auto session = RequireSession();
    HttpRequest request = HttpRequest::WithJson(url, body);
    request.headers["Authorization"] = "Bearer " + (co_await session->Token()).toLatin1();
    try {
        co_return co_await _http.FetchJson(request);
    } catch (const HttpError& error) {
        if (error.status == 401) {
            session->Expire();
        }
        throw;
    }
}

std::shared_ptr<Session> PlayerAccountClient::RequireSession() const {
    if (!_session) {
        throw AuthenticationError("The player is not signed in.", "SIGNED_OUT");
    }
    return _session;
}

Engine::Task<> PlayerAccountClient::ResumeOrCreate() {
    if (const QString refreshToken = _cache.RefreshToken(); !refreshToken.isEmpty()) {
        try {
            co_return co_await SignIn("/refresh", {{"refreshToken", refreshToken}});
        } catch (const AuthenticationError& error) {
            if (error.code != "UNKNOWN_SESSION") {
                throw;
            }
            Engine::Log::Warning("[Account] The service does not know the cached account; making a new one.");
        }
    }
    co_await SignIn("/anonymous", Json::object());
}

Engine::Task<> PlayerAccountClient::SignIn(QString path, Json body) {
    body["deviceId"] = _device.Id();
    body["fingerprint"] = _device.Fingerprint();
    const Json grant = co_await WithRefusals(_http.FetchJson(HttpRequest::WithJson(_url + path, body)));
    _session = std::make_shared<Session>(_http, _url + "/refresh", grant);
    _info = ReadInfo(grant);
    _cache.Store(_session->UserId(), _session->RefreshToken());
}

Engine::Task<> PlayerAccountClient::Update(QString path, Json body) {
    const QString player = PlayerId();
    const Json answer = co_await WithRefusals(Call(_url + path, std::move(body)));
    if (player == PlayerId()) {
        _info = ReadInfo(answer);
    }
}

} // namespace Platform
