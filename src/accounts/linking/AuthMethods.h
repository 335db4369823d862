#pragma once

#include "accounts/handlers/IAuthHandler.h"
#include "accounts/linking/AuthButtonHandler.h"
#include "ui/modal/Modal.h"

namespace Accounts {

/// The providers on offer in one place, each a button with its handler.
class AuthMethods {
public:
    enum class Provider { GooglePlay, Google, VK };

    explicit AuthMethods(Engine::Container& context)
        : _context(context), _authButtonFactory(context.Resolve<AuthButtonHandler::Factory>()) {}

    void AddAuthMethod(Provider provider, const AuthCallbacks& callbacks, QQuickItem& buttonsParent);
    /// The buttons of `linkedProviders` offer to unlink, the others to sign in.
    void UpdateButtonState(const QStringList& linkedProviders = {});

private:
    struct AuthConfig {
        QString key;
        std::unique_ptr<IAuthHandler> handler;
        AuthButtonHandler& button;
    };

    Engine::Container& _context;
    AuthButtonHandler::Factory& _authButtonFactory;
    std::vector<AuthConfig> _authConfigs;
};

/// The failure dialog. The reason is for the log alone.
void ShowAuthError(const QString& reason, Ui::ModalButtons buttons = {{"OK"}});

} // namespace Accounts
