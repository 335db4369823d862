#pragma once

#include "accounts/providers/IAuthService.h"
#include "accounts/providers/TokenAuthService.h"
#include "platform/store/IStoreSignIn.h"

namespace Accounts {

/// Google Play Games. Its proof is a code that works once, so every operation asks the store for a new one.
class GooglePlayAuthService final : public IAuthService {
public:
    GooglePlayAuthService(Platform::IStoreSignIn& store, Platform::IPlayerAccount& account)
        : _store(store), _identity(Platform::Providers::GooglePlayGames, account) {}

    Engine::Task<AuthResult> Link() override { return AuthenticateAndExecuteAsync(&TokenAuthService::Link); }
    Engine::Task<AuthResult> Login() override { return AuthenticateAndExecuteAsync(&TokenAuthService::Login); }
    Engine::Task<> LogOut() override { return _identity.LogOut(); }

private:
    using AuthAction = Engine::Task<AuthResult> (TokenAuthService::*)(QString code);

    Engine::Task<AuthResult> AuthenticateAndExecuteAsync(AuthAction authAction);
    Engine::Future<Platform::StoreSignInStatus> AuthenticateAsync();
    Engine::Future<QString> RequestServerAuthCodeAsync();

    Platform::IStoreSignIn& _store;
    TokenAuthService _identity;
    bool isAuthenticating = false;
    Engine::Owner _owner;
};

} // namespace Accounts
