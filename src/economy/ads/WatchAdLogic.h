#pragma once

#include "economy/common/Time.h"
#include "ui/base/PlugScreen.h"

namespace Data {
class GameBalance;
class ICurrencyService;
} // namespace Data

namespace Platform {
class IAdManager;
}

namespace Economy {

/// The rules behind a watch-ad button: the player's allowance of ads, its refill, and the coins for a watched one.
class WatchAdLogic {
public:
    struct State {
        bool interactable = false;
        std::optional<QString> label;
        /// The time to the next refill.
        std::optional<QString> countingDown;
        int availableAds = 0;
    };

    WatchAdLogic(Data::ICurrencyService& currency, Data::IServerTimeProvider& time, Platform::IAdManager& adManager,
                 Data::GameBalance& balance, Ui::PlugScreen::Factory& plugScreenFactory);

    Engine::Event<const State&> OnStateChanged;

    /// Refills the allowance and tells the state.
    Engine::Future<> Refresh() { return _owner.Start(UpdateStateAsync()); }
    /// Shows an ad, or says why there is none.
    void WatchAd();

private:
    enum class Countdown { Visible, Background };

    void UpdateState(bool loaded);
    Engine::Task<> UpdateStateAsync();
    /// Gives the time of the next refill.
    Engine::DateTime RefillIfNeeded(Engine::DateTime now);
    Engine::Task<> CountDown(Engine::DateTime nextRefillTime, Countdown kind);
    Engine::Task<> WatchAdAsync();
    void ShowPreparing(int availableAds = 0);

    Data::ICurrencyService& _currency;
    Data::IServerTimeProvider& _time;
    Platform::IAdManager& _adManager;
    Data::GameBalance& _balance;
    Ui::PlugScreen::Factory& _plugScreenFactory;
    Engine::TimeSpan _refillInterval;
    Engine::Owner _countdown;
    Engine::Owner _owner;
};

} // namespace Economy
