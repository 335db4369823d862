/*
 * Animates the coin counter when the balance changes. A change runs two animations side by side: a
 * flying coin that rises away on a loss or drops in on a gain, and the number itself, which
 * UpdateAmount counts to the new balance.
 */
#include "economy/counters/CoinsPanel.h"

#include "data/currency/ICurrencyService.h"
#include "economy/counters/CountAnimation.h"

namespace Economy {
namespace {

constexpr double TimeToMove = 0.1;
constexpr double CoinDistance = 50;
constexpr double CoinSeconds = 0.5;

} // namespace

// True shrinks the panel to nothing and false brings it to full size. The future ends with the
// animation.
Engine::Future<> CoinsPanel::SwitchPanel(bool toggle) {
    return Engine::Play(*this, Engine::Move(&Item(), "scale", toggle ? 0.0 : 1.0, TimeToMove)).Ended();
}

void CoinsPanel::OnFirstFrame() {
    _currency.OnCoinChange().Subscribe(*this, [this](int current, int previous) { RewardCoins(current, previous); });
    SwitchPanel(false);
}

void CoinsPanel::RewardCoins(int currentAmount, int previousAmount) {
    if (currentAmount < previousAmount) {
        PlayFadeOutRise(CoinDistance, CoinSeconds);
    } else {
        PlayFadeInDrop(CoinDistance, CoinSeconds);
    }
    UpdateAmount(*this, "coins", currentAmount, previousAmount);
}

void CoinsPanel::PlayFadeOutRise(double moveUpDistance, double duration) {
    MoveCoin(0, moveUpDistance, 0, duration);
}

void CoinsPanel::PlayFadeInDrop(double startYOffset, double duration) {
    MoveCoin(startYOffset, 0, 1, duration);
}

// Heights count upwards while y grows downwards, hence the minus signs. A gain moves y from -50 to
// 0 as opacity goes from 0 to 1. The starting opacity is the opposite of the target, so
// `toOpacity` has to be 0 or 1.
void CoinsPanel::MoveCoin(double fromHeight, double toHeight, double toOpacity, double duration) {
    QQuickItem& coin = Child("flyingCoin");
    coin.setY(-fromHeight);
    coin.setOpacity(1 - toOpacity);
    Engine::Sequence()
        .Append(Engine::Move(&coin, "y", -toHeight, duration))
        .Join(Engine::Move(&coin, "opacity", toOpacity, duration))
        .Play(*this);
}

} // namespace Economy
