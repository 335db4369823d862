#pragma once

#include "ui/base/PlugScreen.h"

namespace Data {
class IServerTimeProvider;
}

namespace Accounts {

/// Covers the game while the database back-end has no connection, and keeps asking it to reconnect.
/// It also brings the server time up to date when the player comes back to the game.
class UserDisconnect : public Engine::SceneObject {
public:
    static constexpr int RECONNECT_COUNT_MAX = 5;
    static constexpr double RECONNECT_WAIT_TIME = 15;

    UserDisconnect(Data::IServerTimeProvider& iServerTimeProvider, Ui::PlugScreen::Factory& plugScreenFactory)
        : SceneObject("UserDisconnect"),
          _iServerTimeProvider(iServerTimeProvider),
          _plugScreenFactory(plugScreenFactory) {}

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnReconnect(bool connect);
    bool isTryingToReconnect() const { return !_reconnectCoroutine.IsIdle(); }
    Engine::Task<> Reconnect();
    /// False when the back-end has reported more than `lossLimit` losses in a row.
    Engine::Task<bool> TryGoOnline(int lossLimit);

    Data::IServerTimeProvider& _iServerTimeProvider;
    Ui::PlugScreen::Factory& _plugScreenFactory;
    /// False while the game is in the background.
    bool _isAppActive = true;
    /// Owns the routine that holds the overlay.
    Engine::Owner _reconnectCoroutine;
};

} // namespace Accounts
