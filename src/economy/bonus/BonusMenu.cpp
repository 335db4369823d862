/*
 * Fills the bonus screen and runs its daily reward button. Refresh restarts
 * CheckdailyRewardsAsync, which shows the time left while lastDailyReward is set and enables the
 * button once it is empty. A click then runs CheckRewards, which creates the DailyRewards; their
 * claim event leads back to Refresh, so streak and button follow the player data.
 */
#include "economy/bonus/BonusMenu.h"

#include "data/records/Player.h"
#include "engine/core/MainLoop.h"
#include "engine/localization/Localization.h"

namespace Economy {

using Data::Player;

BonusMenu::BonusMenu(Data::IServerTimeProvider& time, DailyRewards::Factory& dailyRewardsFactory,
                     FortuneWheel::Factory& wheelFactory, PromocodeChecker::Factory& promocodeFactory,
                     CurrencyExchangeService::Factory& exchangeFactory, CurrencyUI::Factory& countersFactory,
                     WatchAdBonusView::Factory& watchAdFactory)
    : _time(time),
      _dailyRewardsFactory(dailyRewardsFactory),
      _wheelFactory(wheelFactory),
      _promocodeFactory(promocodeFactory),
      _exchangeFactory(exchangeFactory),
      _countersFactory(countersFactory),
      _watchAdFactory(watchAdFactory) {}

void BonusMenu::OnCreated() {
    _countersFactory.Create(&Child("counters"));
    _watchAdFactory.Create(&Child("adOffer"));
    // A pause stops the countdown; on return it starts again from a freshly read time.
    Engine::MainLoop::Current().OnPause.Subscribe(*this,
                                                  [this](bool paused) { paused ? _countdown.Cancel() : Refresh(); });
    Refresh();
}

void BonusMenu::OnDailyRewardsButtonClicked() {
    // A second click while the first still waits for the time would create the rewards twice.
    if (_canClaim && !_claim.IsRunning()) {
        _claim = Start(CheckRewards());
    }
}

void BonusMenu::Refresh() {
    // Only one countdown may run, or two would write the same text.
    _countdown.Cancel();
    _countdown = Start(CheckdailyRewardsAsync());
}

Engine::Task<> BonusMenu::CheckdailyRewardsAsync() {
    _streak = Player::PlayerData().lastRewardDay;
    Q_EMIT changed();
    // The end of a countdown does not enable the button by itself: the record is read again, and
    // while it is still set the loop starts another countdown.
    while (!Player::PlayerData().lastDailyReward.isEmpty()) {
        const Engine::DateTime now = co_await GetLocalTime(_time);
        co_await StartRewardCountdown(now, [this](const QString& left) { UpdateDailyRewardsText(left); });
    }
    ShowDailyButton(true, Engine::Localization::Translate("Get"));
}

Engine::Task<> BonusMenu::CheckRewards() {
    const Engine::DateTime now = co_await GetLocalTime(_time);
    if (!Player::PlayerData().lastDailyReward.isEmpty()) {
        Refresh(); // The main menu has claimed since the button was enabled.
        co_return;
    }
    DailyRewards& dailyRewards = _dailyRewardsFactory.Create(now, {});
    dailyRewards.OnClaimPrize.Subscribe(*this, [this] { OnClaimDailyReward(); });
    dailyRewards.CheckRewards();
    Engine::Log::Info("До следующей награды осталось: 0 часов, 0 минут, 0 секунд.");
}

void BonusMenu::ShowDailyButton(bool canClaim, const QString& text) {
    _canClaim = canClaim;
    _dailyRewardsText = text;
    Q_EMIT changed();
}

} // namespace Economy
