#pragma once

#include "accounts/handlers/LinkingAuthHandler.h"
#include "accounts/handlers/SystemBrowserAuthHandler.h"
#include "data/online/NetworkRequestHandler.h"

namespace Accounts {

class TokenAuthService;

/// The base of the handlers that get an id token by way of the system browser.
class BaseAuthHandler : public LinkingAuthHandler, protected Data::NetworkRequestHandler {
public:
    using Parameters = std::vector<std::pair<QString, QString>>;

    /// Leaves out the parameters without a value.
    static QString BuildOAuthUrl(const QString& baseUrl, const Parameters& parameters);
    /// Empty when there is none. Raises an error for what is not a URL.
    static QString ExtractIdTokenFromUrl(const QString& url);
    static QString EtractIdTokenFromJson(const Engine::Json& keyValues);

protected:
    BaseAuthHandler(AuthCallbacks callbacks, Ui::PlugScreen::Factory& plugScreenFactory, TokenAuthService& authService,
                    IDeviceAuthService& deviceAuthService, SystemBrowserAuthHandler::Factory& browserFactory)
        : LinkingAuthHandler(std::move(callbacks), plugScreenFactory, deviceAuthService),
          _authService(authService),
          _systemBrowserAuthHandlerFactory(browserFactory) {}

    /// The "key=value" pieces of the URL's query, still escaped. Nothing when it is not a URL.
    static std::optional<QStringList> QueryOf(const QString& url);
    static QString Unescaped(const QString& text);

    /// The URL that the browser comes back with. Raises the session's error.
    Engine::Task<QString> OpenBrowserAuth(QString oauthUrl);
    Engine::Task<AuthResult> HandleAuthResponse(QString idToken);

private:
    Engine::Task<> Unlink() final;

    TokenAuthService& _authService;
    SystemBrowserAuthHandler::Factory& _systemBrowserAuthHandlerFactory;
};

} // namespace Accounts
