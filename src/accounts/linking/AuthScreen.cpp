/*
 * Shows the sign-in buttons and completes a future once the player is done with them. A login
 * leads to OnPlayerSelectedAuth through its dialog's "OK", and QML can call the same method
 * directly.
 */
#include "accounts/linking/AuthScreen.h"

#include "ui/modal/ModalManager.h"

namespace Accounts {

void AuthScreen::OnCreated() {
    const AuthCallbacks callbacks{
        .onLoginSuccess = [this](const QString&) { OnLoginSuccess(); },
        .onLoginFailure = [this](const QString& reason) { OnLoginFailure(reason); },
        .onLogoutSuccess = [this] { OnLogoutSuccess(); },
    };
    using enum AuthMethods::Provider;
    for (const auto provider : {VK, Google, GooglePlay}) {
        _methods.AddAuthMethod(provider, callbacks, Child("providers"));
    }
    // With no linked providers passed, every button offers to sign in.
    _methods.UpdateButtonState();
}

void AuthScreen::OnLoginSuccess() {
    Ui::ModalManager::Show("Auth.LoginSuccess", {{"OK", Bound([this] { OnPlayerSelectedAuth(); })}});
}

void AuthScreen::OnPlayerSelectedAuth() {
    Close();
    _tcs.SetResult();
}

} // namespace Accounts
