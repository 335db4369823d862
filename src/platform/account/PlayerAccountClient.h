#pragma once

#include "platform/account/IPlayerAccount.h"

namespace Platform {

struct Endpoints;
class IDevice;
class Session;

class PlayerAccountClient final : public IPlayerAccount {
public:
    PlayerAccountClient(const Endpoints& endpoints, IHttpClient& http, IDevice& device, IAccountCache& cache);

    bool IsSignedIn() const override { return _session != nullptr; }
    QString PlayerId() const override;
    std::optional<QString> CachedPlayerId() const override { return _cache.PlayerId(); }
    const PlayerInfo& Info() const override { return _info; }
    Engine::Task<PlayerInfo> FetchInfo() override;

    Engine::Future<> SignInAnonymously() override;
    Engine::Future<> SignInWith(QString provider, QString proof) override;
    Engine::Future<> Link(QString provider, QString proof) override;
    Engine::Future<> Unlink(QString provider) override;
    void SignOut() override;

    Engine::Task<QString> AccessToken() override;
    Engine::Task<Engine::Json> Call(QString url, Engine::Json body) override;

private:
    std::shared_ptr<Session> RequireSession() const;
    Engine::Task<> ResumeOrCreate();
    Engine::Task<> SignIn(QString path, Engine::Json body);
    /// Calls one of the operations that answer with the player's information.
    Engine::Task<> Update(QString path, Engine::Json body);

    QString _url;
    IHttpClient& _http;
    IDevice& _device;
    IAccountCache& _cache;
    std::shared_ptr<Session> _session;
    PlayerInfo _info;
    Engine::Future<> _anonymousSignIn;
    Engine::Owner _owner;
};

} // namespace Platform
