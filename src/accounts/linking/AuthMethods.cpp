/*
 * Pairs each provider's button with the handler that signs in and out through it. AddAuthMethod
 * builds both and stores them under one key. UpdateButtonState then goes through the stored pairs
 * and gives each button the label and action that fit the account's linked providers, so it has to
 * run after the buttons are added and again whenever the links change.
 */
#include "accounts/linking/AuthMethods.h"

#include "accounts/handlers/GoogleAuthHandler.h"
#include "accounts/handlers/PlatformAuthHandler.h"
#include "accounts/handlers/VKAuthHandler.h"
#include "accounts/providers/AuthConstants.h"
#include "ui/modal/ModalManager.h"

namespace Accounts {

void AuthMethods::AddAuthMethod(Provider provider, const AuthCallbacks& callbacks, QQuickItem& buttonsParent) {
    const auto add = [&](const QString& key, std::unique_ptr<IAuthHandler> handler) {
        auto& button = _authButtonFactory.Create(key, &buttonsParent);
        _authConfigs.push_back({key, std::move(handler), button});
    };
    switch (provider) {
    case Provider::GooglePlay:
        return add("GooglePlay", _context.Make<PlatformAuthHandler>(callbacks));
    case Provider::Google:
        return add("Google", _context.Make<GoogleAuthHandler>(callbacks));
    case Provider::VK:
        return add("VK", _context.Make<VKAuthHandler>(callbacks));
    }
}

void AuthMethods::UpdateButtonState(const QStringList& linkedProviders) {
    for (const AuthConfig& config : _authConfigs) {
        IAuthHandler& handler = *config.handler;
        // The account may list a provider under another name than the button's key. A key without
        // an entry in the map is looked up as it stands.
        if (linkedProviders.contains(AuthConstants::ProviderKeyMap.value(config.key, config.key))) {
            // The lambda refers to the handler object itself, not to its entry in `_authConfigs`,
            // so it stays valid when the vector grows and moves its entries.
            config.button.SetAuthButtonState(ButtonState::LoggedIn, [&handler] { handler.Logout(); });
        } else {
            config.button.SetAuthButtonState(ButtonState::ReadyToLogin, [&handler] { handler.Login(); });
        }
    }
}

void ShowAuthError(const QString& reason, Ui::ModalButtons buttons) {
    Ui::ModalManager::Show("Auth.LoginFailure", std::move(buttons));
    Engine::Log::Error("Auth error: {0}", reason);
}

} // namespace Accounts
