/*
 * Fills the panel with one button per provider and reacts to what their handlers report. After a
 * login it compares the signed-in player with the one whose records are loaded. Equal ids mean
 * that an identity was linked, and refreshed buttons are enough. Different ids mean another
 * account, whose records are brought in before the main menu is loaded anew. Logouts end in the
 * same button refresh as links.
 */
#include "accounts/linking/AuthController.h"

#include "accounts/linking/IUserDataManager.h"
#include "accounts/login/RetryOrExit.h"
#include "data/database/DBProcessor.h"
#include "data/records/SceneKeys.h"
#include "platform/account/IPlayerAccount.h"
#include "ui/base/ScopedPlug.h"

namespace Accounts {

using Engine::Task;
using Ui::ModalManager;

AuthController::AuthController(AuthButtonPlug::Factory& authButtonPlugFactory, Platform::IPlayerAccount& account,
                               IUserDataManager& userDataManager, Ui::PlugScreen::Factory& plugScreenFactory,
                               Episodes::LoadingScene::Factory& loadingSceneFactory, Engine::Container& context)
    : _authButtonPlugFactory(authButtonPlugFactory),
      _account(account),
      _userDataManager(userDataManager),
      _plugScreenFactory(plugScreenFactory),
      _loadingSceneFactory(loadingSceneFactory),
      _methods(context) {}

void AuthController::OnCreated() {
    // A sign-in that came too late for the login is to an account whose records are not the loaded ones. A plain link
    // would then look like a switch, and leave the player with a new, empty record.
    if (!IsLoadedAccountSignedIn()) {
        _authButtonPlugFactory.Create(&Item());
        return;
    }
    // The callbacks capture this panel, which also owns the handlers through `_methods`.
    const AuthCallbacks callbacks{
        .onLoginSuccess = [this](const QString&) { Start(UpdateUserDataAsync()); },
        .onLoginFailure = [](const QString& reason) { ShowError(reason); },
        .onLogoutSuccess = [this] { OnLogoutSuccess(); },
    };
    using enum AuthMethods::Provider;
    for (const auto provider : {GooglePlay, Google, VK}) {
        _methods.AddAuthMethod(provider, callbacks, Item());
    }
    // A new button has neither label nor action, so this has to follow the loop above.
    UpdateButtonState();
}

bool AuthController::IsLoadedAccountSignedIn() const {
    return _account.IsSignedIn() && _account.PlayerId() == Data::DBProcessor::GetUserID();
}

void AuthController::UpdateButtonState() {
    _methods.UpdateButtonState(_account.Info().providers);
}

// If the loaded records are those of "A" and the login ends as "A", nothing is moved. If it ends
// as "B", the records of "B" are fetched first.
Task<> AuthController::UpdateUserDataAsync() {
    if (IsLoadedAccountSignedIn()) {
        ShowSuccessModal("Auth.LoginSuccess");
    } else {
        co_await SwitchAccount(_account.PlayerId());
        ShowResultModal();
    }
}

// Returns only after a successful switch: each failure shows a dialog, and its retry leads to
// another pass with the same id. The id is taken by value because it must outlive the caller's
// temporary across the waits.
Task<> AuthController::SwitchAccount(QString playerId) {
    const Ui::ScopedPlug overlay(_plugScreenFactory);
    for (;;) {
        // Made anew for each pass, so that a wait ends by the retry of its own dialog and not by
        // an earlier one.
        const Engine::CompletionSource<> retry;
        try {
            co_return co_await _userDataManager.UpdateUserData(playerId);
        } catch (const std::exception& error) {
            ShowAuthError(error.what(), RetryOrExit([retry] { retry.SetResult(); }));
        }
        // The wait stands after the handler because C++ allows no co_await inside a catch block.
        co_await retry.GetFuture();
    }
}

void AuthController::ShowSuccessModal(const QString& body) {
    ModalManager::Show(body, {{"OK", Bound([this] { UpdateButtonState(); })}});
}

void AuthController::ShowResultModal() {
    ModalManager::Show("Auth.LoginSuccess", "Auth.RebootScene", {{"OK", Bound([this] { RebootScene(); })}});
}

void AuthController::RebootScene() {
    _loadingSceneFactory.Create(true).LoadScene(Data::SceneKeys::MainMenu);
}

} // namespace Accounts
