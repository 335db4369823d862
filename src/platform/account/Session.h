#pragma once

#include "engine/core/Clock.h"
#include "platform/http/IHttpClient.h"

namespace Platform {

/// A sign-in to a service: a short-lived token, and the long-lived one that renews it.
class Session {
public:
    /// `grant` is the service's answer to the sign-in; `renewal` is the request that gets another such answer, and is
    /// given the "refreshToken". Raises an error when the grant is incomplete.
    Session(IHttpClient& http, QString renewalUrl, const Engine::Json& grant);

    const QString& UserId() const { return _userId; }
    const QString& RefreshToken() const { return _refreshToken; }

    /// A token that is good for a while yet.
    Engine::Task<QString> Token();
    /// For when the service has refused the token: the next one is new.
    void Expire() { _lifetime = {}; }

private:
    void Accept(const Engine::Json& grant);

    IHttpClient& _http;
    QString _renewalUrl;
    QString _userId;
    QString _token;
    QString _refreshToken;
    Engine::Clock::TimePoint _grantedAt;
    std::chrono::seconds _lifetime{};
};

} // namespace Platform
