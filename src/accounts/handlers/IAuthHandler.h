#pragma once

#include <QString>

#include <functional>

namespace Accounts {

/// How a handler's owner learns the outcome. An empty callback is skipped.
struct AuthCallbacks {
    /// Told "Success" after a link, and the player id after a sign-in.
    std::function<void(const QString&)> onLoginSuccess;
    /// Told the reason, also of an unlink that failed.
    std::function<void(const QString&)> onLoginFailure;
    std::function<void()> onLogoutSuccess;
};

/// What stands behind one provider's button. Each call ends in exactly one of the callbacks.
class IAuthHandler {
public:
    virtual ~IAuthHandler() = default;

    /// Links the provider's identity to the current account, or signs in to the account that owns it already.
    virtual void Login() = 0;
    /// Unlinks the identity.
    virtual void Logout() = 0;
};

} // namespace Accounts
