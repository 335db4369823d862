#pragma once

#include "accounts/handlers/BaseAuthHandler.h"

namespace Engine {
class Config;
}

namespace Platform {
struct Endpoints;
}

namespace Accounts {

class OIDCAuthService;

/// The browser comes back with VK's authorisation code, which the sign-in server exchanges for an id token.
class VKAuthHandler final : public BaseAuthHandler {
public:
    struct CallbackParams {
        QString code;
        QString state;
        QString deviceId;
    };

    VKAuthHandler(AuthCallbacks callbacks, Ui::PlugScreen::Factory& plugScreenFactory,
                  Engine::Named<OIDCAuthService, "vk"> authService, IDeviceAuthService& deviceAuthService,
                  SystemBrowserAuthHandler::Factory& browserFactory, const Platform::Endpoints& endpoints,
                  const Engine::Config& config);

    /// What the URL lacks is empty, as is everything when it is not a URL.
    static CallbackParams ExtractParams(const QString& url);

private:
    Engine::Task<AuthResult> Authorize() override;
    Engine::Task<Engine::Json> ExchangeCodeForToken(CallbackParams params);

    const Platform::Endpoints& _endpoints;
    QString _appId;
    // Of the latest attempt.
    QString _codeVerifier;
    QString _state;
};

} // namespace Accounts
