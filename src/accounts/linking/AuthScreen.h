#pragma once

#include "accounts/linking/AuthMethods.h"
#include "ui/factories/UIFactory.h"

namespace Accounts {

/// Offers a newcomer to link an account, or to return to the one they have on another device. The login waits for it.
class AuthScreen : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = Ui::UIFactory<AuthScreen>;

    explicit AuthScreen(Engine::Container& context) : _methods(context) {}

    bool IsScreen() const override { return true; }

    /// Done when the player has signed in or skipped.
    Engine::Future<> WaitForSelectionAsync() const { return _tcs.GetFuture(); }
    Q_INVOKABLE void OnPlayerSelectedAuth();
    void OnLoginSuccess();
    void OnLoginFailure(const QString& reason) { ShowAuthError(reason); }
    /// No button of this screen unlinks.
    void OnLogoutSuccess() {}
    /// The key of the store's own provider.
    static QString GetConfigForPlatform() { return "GooglePlay"; }

private:
    void OnCreated() override;

    AuthMethods _methods;
    Engine::CompletionSource<> _tcs;
};

} // namespace Accounts
