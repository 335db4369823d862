#pragma once

#include "accounts/handlers/IAuthHandler.h"
#include "accounts/providers/IDeviceAuthService.h"
#include "ui/base/PlugScreen.h"

namespace Accounts {

/// What the handlers of all providers share: the overlay, the link resolution and the report.
class LinkingAuthHandler : public IAuthHandler {
public:
    void Login() final { _owner.Start(RunLogin()); }
    void Logout() final { _owner.Start(RunLogout()); }

protected:
    LinkingAuthHandler(AuthCallbacks callbacks, Ui::PlugScreen::Factory& plugScreenFactory,
                       IDeviceAuthService& deviceAuthService)
        : _callbacks(std::move(callbacks)),
          _plugScreenFactory(plugScreenFactory),
          _deviceAuthService(deviceAuthService) {}

    /// The message of an error that either of these raises is reported as the reason.
    virtual Engine::Task<AuthResult> Authorize() = 0;
    virtual Engine::Task<> Unlink() = 0;

    /// Runs `link`, and `login` if the identity belongs to another account. When that fails, it returns to the
    /// device's account.
    Engine::Task<AuthResult> ResolveLink(Engine::Task<AuthResult> link, Engine::Task<AuthResult> login);

private:
    Engine::Task<> RunLogin();
    Engine::Task<> RunLogout();

    AuthCallbacks _callbacks;
    Ui::PlugScreen::Factory& _plugScreenFactory;
    IDeviceAuthService& _deviceAuthService;
    Engine::Owner _owner;
};

} // namespace Accounts
