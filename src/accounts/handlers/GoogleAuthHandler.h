#pragma once

#include "accounts/handlers/BaseAuthHandler.h"

namespace Engine {
class Config;
}

namespace Platform {
struct Endpoints;
}

namespace Accounts {

class GoogleAuthService;

/// Google hands its authorisation code to the sign-in server, which sends the browser back with an id token.
class GoogleAuthHandler final : public BaseAuthHandler {
public:
    GoogleAuthHandler(AuthCallbacks callbacks, Ui::PlugScreen::Factory& plugScreenFactory,
                      GoogleAuthService& authService, IDeviceAuthService& deviceAuthService,
                      SystemBrowserAuthHandler::Factory& browserFactory, const Platform::Endpoints& endpoints,
                      const Engine::Config& config);

private:
    Engine::Task<AuthResult> Authorize() override;

    const Platform::Endpoints& _endpoints;
    QString _clientId;
};

} // namespace Accounts
