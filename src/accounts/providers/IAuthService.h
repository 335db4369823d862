#pragma once

#include "accounts/providers/AuthResult.h"
#include "engine/async/Task.h"

namespace Accounts {

/// A provider that proves the player's identity by itself, without a browser.
class IAuthService {
public:
    virtual ~IAuthService() = default;

    /// Links the identity to the account that is signed in.
    virtual Engine::Task<AuthResult> Link() = 0;
    /// Signs in to the account that owns the identity.
    virtual Engine::Task<AuthResult> Login() = 0;
    /// Unlinks the identity. Raises an error when that fails.
    virtual Engine::Task<> LogOut() = 0;
};

} // namespace Accounts
