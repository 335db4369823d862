#pragma once

#include "accounts/providers/AuthResult.h"
#include "platform/account/IPlayerAccount.h"

namespace Accounts {

/// What the player's account can do with one provider's proof of identity. A refusal by the account service shows in
/// the result; any other failure is raised.
class TokenAuthService {
public:
    TokenAuthService(QString providerId, Platform::IPlayerAccount& account)
        : _providerId(std::move(providerId)), _account(account) {}

    Engine::Task<AuthResult> Link(QString token);
    /// When it fails, nobody is signed in.
    Engine::Task<AuthResult> Login(QString token);
    /// Unlinks the identity. A refusal is raised too.
    Engine::Task<> LogOut();

private:
    QString _providerId;
    Platform::IPlayerAccount& _account;
};

class GoogleAuthService final : public TokenAuthService {
public:
    explicit GoogleAuthService(Platform::IPlayerAccount& account)
        : TokenAuthService(Platform::Providers::Google, account) {}
};

/// For an OpenID Connect provider, by the id it has in the account service.
class OIDCAuthService final : public TokenAuthService {
public:
    using TokenAuthService::TokenAuthService;
};

} // namespace Accounts
