#pragma once

#include "economy/common/Time.h"
#include "ui/ads/RewardedAd.h"
#include "ui/base/PlugScreen.h"

namespace Data {
class GameBalance;
class ICurrencyService;
} // namespace Data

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

    Engine::Future<> InitializeAsync() { return Refresh(); }
    /// Stops listening and counting. An ad that is pending gives back the sound and takes its overlay away.
    void Dispose();
    /// Shows an ad, or says why there is none.
    void WatchAd();

private:
    enum class Countdown { Visible, Background };

    void UpdateState(bool loaded);
    /// Refills the allowance and tells the state.
    Engine::Future<> Refresh() { return _owner.Start(UpdateStateAsync()); }
    Engine::Task<> UpdateStateAsync();
    /// Gives the time of the next refill.
    Engine::DateTime RefillIfNeeded(Engine::DateTime now);
    Engine::Task<> StartCountdown(Engine::DateTime nextRefillTime, Countdown kind);
    Engine::Task<> WatchAdAsync();
    Engine::Task<> OnRewarded(Ui::AdReport report);
    void ShowPreparing(int availableAds = 0);
    /// Raises a state with the text of `key` as its label.
    void ShowLabel(const char* key, bool interactable, int availableAds);
    /// Tells the last state again in the new language.
    void Retranslate();

    Data::ICurrencyService& _currency;
    Data::IServerTimeProvider& _time;
    Platform::IAdManager& _adManager;
    Data::GameBalance& _balance;
    Ui::PlugScreen::Factory& _plugScreenFactory;
    Engine::TimeSpan _refillInterval;
    QString _labelKey;
    State _labelled;
    /// The countdown's last pass since then, if any.
    std::optional<State> _counting;
    Engine::Owner _countdown;
    Engine::Owner _owner;
};

} // namespace Economy
