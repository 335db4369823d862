#pragma once

#include "engine/async/Task.h"
#include "platform/store/IStoreSignIn.h"

namespace Platform {

struct Endpoints;
class IHttpClient;

/// A desktop has no store, so the services' test store vouches for the player that the configuration names.
class TestStoreSignIn final : public IStoreSignIn {
public:
    TestStoreSignIn(const Endpoints& endpoints, IHttpClient& http);

    void Authenticate(std::function<void(StoreSignInStatus)> answer) override;
    void RequestServerSideAccess(std::function<void(const QString&)> answer) override;

private:
    Engine::Task<> FetchCode(std::function<void(const QString&)> answer);

    const Endpoints& _endpoints;
    IHttpClient& _http;
    Engine::Owner _owner;
};

} // namespace Platform
