#pragma once

#include "accounts/linking/AuthButtonPlug.h"
#include "accounts/linking/AuthMethods.h"
#include "episodes/loading/LoadingScene.h"
#include "ui/base/PlugScreen.h"

namespace Platform {
class IPlayerAccount;
}

namespace Accounts {

class IUserDataManager;

/// The settings' panel on which identities are linked and unlinked. Choosing one that belongs to another account
/// switches the game to that account.
class AuthController : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = Ui::ComponentFactory<AuthController>;

    AuthController(AuthButtonPlug::Factory& authButtonPlugFactory, Platform::IPlayerAccount& account,
                   IUserDataManager& userDataManager, Ui::PlugScreen::Factory& plugScreenFactory,
                   Episodes::LoadingScene::Factory& loadingSceneFactory, Engine::Container& context);

private:
    void OnCreated() override;

    bool IsLoadedAccountSignedIn() const;
    void UpdateButtonState();
    Engine::Task<> UpdateUserDataAsync();
    Engine::Task<> SwitchAccount(QString playerId);
    /// The buttons are refreshed when the player confirms.
    void ShowSuccessModal(const QString& body);
    void ShowResultModal();
    static void ShowError(const QString& reason) { ShowAuthError(reason); }
    void OnLogoutSuccess() { ShowSuccessModal("Auth.LogoutSuccess"); }
    void RebootScene();

    AuthButtonPlug::Factory& _authButtonPlugFactory;
    Platform::IPlayerAccount& _account;
    IUserDataManager& _userDataManager;
    Ui::PlugScreen::Factory& _plugScreenFactory;
    Episodes::LoadingScene::Factory& _loadingSceneFactory;
    AuthMethods _methods;
};

} // namespace Accounts
