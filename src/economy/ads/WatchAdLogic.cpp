/*
 * Keeps the player's allowance of ads in step with server time and turns it, with the ad manager's
 * load state, into states raised through OnStateChanged. A load report, an elapsed countdown or an
 * ad that has ended leads to UpdateStateAsync, which refills, picks a state, starts a countdown if
 * more ads are due, and saves. The count lives in the player data, not in this object. Work runs
 * under two owners: _countdown is ended at each refresh, while _owner lasts until Dispose.
 */
#include "economy/ads/WatchAdLogic.h"

#include "data/currency/ICurrencyService.h"
#include "data/gamedata/GameBalance.h"
#include "data/records/Player.h"
#include "economy/common/Allowance.h"
#include "economy/common/Rewards.h"
#include "engine/async/Wait.h"
#include "engine/localization/Localization.h"
#include "platform/ads/IAdManager.h"
#include "ui/base/ScopedPlug.h"
#include "ui/modal/ModalManager.h"

namespace Economy {
namespace {

using Data::Player;
using Engine::DateTime;
using Engine::Task;
using Engine::Localization::Translate;

constexpr double SecondsPerHour = 3600;

int& AvailableAds() {
    return Player::PlayerData().availableAds;
}

} // namespace

// The balance gives the interval in hours, so a value of 2 makes _refillInterval 7200 seconds. It
// is read once, here, while the cap is read again at each refresh.
WatchAdLogic::WatchAdLogic(Data::ICurrencyService& currency, Data::IServerTimeProvider& time,
                           Platform::IAdManager& adManager, Data::GameBalance& balance,
                           Ui::PlugScreen::Factory& plugScreenFactory)
    : _currency(currency),
      _time(time),
      _adManager(adManager),
      _balance(balance),
      _plugScreenFactory(plugScreenFactory),
      _refillInterval(Engine::FromSeconds(balance.GetAdNextWatch() * SecondsPerHour)) {
    _adManager.RewardedVideoIsLoaded.Subscribe(_owner, [this](bool loaded) { UpdateState(loaded); });
    Engine::Localization::OnLanguageChanged().Subscribe(_owner, [this] { Retranslate(); });
}

void WatchAdLogic::Dispose() {
    _owner.EndAll();
    _countdown.EndAll();
}

void WatchAdLogic::WatchAd() {
    // An empty allowance is answered first, so the player hears of the timer even if the network
    // has no ad either.
    if (AvailableAds() < 1) {
        Ui::ModalManager::Show("Ads.Timer", {{"ОК"}});
    } else if (!_adManager.CheckAds()) {
        Ui::ShowAdFailure();
    } else {
        _owner.Start(WatchAdAsync());
    }
}

void WatchAdLogic::UpdateState(bool loaded) {
    if (loaded) {
        Refresh();
    } else {
        _adManager.ReLoad();
    }
}

Task<> WatchAdLogic::UpdateStateAsync() {
    ShowPreparing();
    // Stops the old ticks now, since they would replace the preparing label while the server time
    // is awaited.
    _countdown.EndAll();
    const DateTime now = co_await GetServerTime(_time);
    const DateTime next = RefillIfNeeded(now);

    _countdown.EndAll(); // Another refresh may have finished while we waited.
    const int available = std::max(AvailableAds(), 0);
    // At the cap nothing is due. The check against the next refill also covers an interval of
    // zero, where a countdown would end at once, refresh and start again without end.
    const bool refills = available < _balance.GetMaxAds() && now < next;
    if (available > 0 && _adManager.CheckAds()) {
        ShowLabel("Ads.Ready", true, available);
        if (refills) {
            _countdown.Start(StartCountdown(next, Countdown::Visible));
        }
    } else if (available == 0) {
        // The label comes last, so the first second of the countdown says that an ad is being prepared.
        if (refills) {
            _countdown.Start(StartCountdown(next, Countdown::Visible));
        }
        ShowPreparing();
    } else {
        ShowPreparing(available);
        _adManager.ReLoad(); // A load that failed while no button was listening has not been repeated.
        if (refills) {
            // Counts without raising states, so the preparing label stays until the refresh at the
            // end.
            _countdown.Start(StartCountdown(next, Countdown::Background));
        }
    }
    Player::SavePlayerData();
}

// A player without a stamp starts with a full allowance counted from now. Otherwise, with 1 ad of
// 3, a two-hour interval and a stamp of 10:00, a call at 13:00 gives 2 ads, moves the stamp to
// 12:00 and returns 14:00.
DateTime WatchAdLogic::RefillIfNeeded(DateTime now) {
    const int maxAds = _balance.GetMaxAds();
    const auto stamp = Player::GetLastAdRefillTime();
    const Allowance ads =
        stamp ? Allowance{AvailableAds(), *stamp}.RefilledAt(now, _refillInterval, maxAds) : Allowance{maxAds, now};
    AvailableAds() = ads.count;
    Player::SetLastAdRefillTime(ads.stamp);
    return ads.stamp + _refillInterval;
}

Task<> WatchAdLogic::StartCountdown(DateTime nextRefillTime, Countdown kind) {
    while (true) {
        // Asks for the time on each pass instead of subtracting a second, so delays that run long
        // add no drift.
        const Engine::TimeSpan left = nextRefillTime - co_await GetServerTime(_time);
        if (left.count() <= 0) {
            break;
        }
        if (kind == Countdown::Visible) {
            const int available = std::max(AvailableAds(), 0);
            _counting = {.interactable = available > 0, .countingDown = FormatTime(left), .availableAds = available};
            OnStateChanged.Raise(*_counting);
        }
        co_await Engine::Delay(1);
    }
    Refresh();
}

Task<> WatchAdLogic::WatchAdAsync() {
    const Ui::ScopedPlug overlay(_plugScreenFactory);
    ShowPreparing();
    co_await OnRewarded(co_await Ui::ShowRewardedAd(_adManager));
}

Task<> WatchAdLogic::OnRewarded(Ui::AdReport report) {
    Engine::Log::Warning("show: {0}, rewarded: {1}", report.shown, report.rewarded);
    try {
        if (report.Watched()) {
            // Lowers the count in memory; UpdateStateAsync below saves it along with the refill.
            AvailableAds() = std::max(0, AvailableAds() - 1);
            co_await _currency.TryAddCoins(_balance.GetAdRewardCount());
            PlayEffect("coin");
            Ui::ModalManager::Show("Congratulations", "Ads.Reward", {{"ОК"}});
        } else {
            Ui::ExplainMissedReward({.shown = report.shown});
        }
        co_await UpdateStateAsync();
    } catch (const std::exception& error) {
        Engine::Log::Error("Reward handling failed: {0}", error.what());
    }
}

void WatchAdLogic::ShowPreparing(int availableAds) {
    ShowLabel("Ads.Prep", false, availableAds);
}

void WatchAdLogic::ShowLabel(const char* key, bool interactable, int availableAds) {
    _labelKey = key;
    _labelled = {.interactable = interactable, .label = Translate(key), .availableAds = availableAds};
    // A new label replaces the countdown, so Retranslate must not bring an old one back.
    _counting.reset();
    OnStateChanged.Raise(_labelled);
}

void WatchAdLogic::Retranslate() {
    if (_labelKey.isEmpty()) {
        return;
    }
    _labelled.label = Translate(_labelKey);
    OnStateChanged.Raise(_labelled);
    // A view that shows the countdown in place of the label gets it back.
    if (_counting) {
        OnStateChanged.Raise(*_counting);
    }
}

} // namespace Economy
