/*
 * Links, signs in and logs out through IAuthService, leaving the overlay, the link resolution and
 * the report to the base class.
 */
#pragma once

#include "accounts/handlers/LinkingAuthHandler.h"
#include "accounts/providers/IAuthService.h"
#include "engine/files/Preferences.h"

namespace Accounts {

/// Signs in through the store, which needs no browser.
class PlatformAuthHandler final : public LinkingAuthHandler {
public:
    PlatformAuthHandler(AuthCallbacks callbacks, Ui::PlugScreen::Factory& plugScreenFactory, IAuthService& authService,
                        IDeviceAuthService& deviceAuthService)
        : LinkingAuthHandler(std::move(callbacks), plugScreenFactory, deviceAuthService), _authService(authService) {}

private:
    Engine::Task<AuthResult> Authorize() override { return ResolveLink(_authService.Link(), _authService.Login()); }

    Engine::Task<> Unlink() override {
        co_await _authService.LogOut();
        // Reached only when the log-out raised nothing, so a failed unlink keeps the key and is
        // reported by RunLogout.
        Engine::Preferences::DeleteKey("AppleUserId");
    }

    IAuthService& _authService;
};

} // namespace Accounts
