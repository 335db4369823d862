/*
 * Declares the bonus screen that QML binds to: clicks come in through the invokable methods, and
 * the properties share one signal. Three of the buttons only create their element from a factory,
 * while the daily reward keeps state here, in _canClaim, _dailyRewardsText and two futures.
 */
#pragma once

#include "economy/ads/WatchAdButtonView.h"
#include "economy/counters/CurrencyUI.h"
#include "economy/daily/DailyRewards.h"
#include "economy/exchange/CurrencyExchangeService.h"
#include "economy/promo/PromocodeChecker.h"
#include "economy/wheel/FortuneWheel.h"

namespace Economy {

/// The screen that gathers the ways to earn coins.
class BonusMenu : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(int streak MEMBER _streak NOTIFY changed)
    /// Only the very first reward is taken here; the main menu claims the later ones.
    Q_PROPERTY(bool canClaim MEMBER _canClaim NOTIFY changed)
    Q_PROPERTY(QString dailyRewardsText MEMBER _dailyRewardsText NOTIFY changed)

public:
    using Factory = Ui::UIFactory<BonusMenu>;

    BonusMenu(Data::IServerTimeProvider& time, DailyRewards::Factory& dailyRewardsFactory,
              FortuneWheel::Factory& wheelFactory, PromocodeChecker::Factory& promocodeFactory,
              CurrencyExchangeService::Factory& exchangeFactory, CurrencyUI::Factory& countersFactory,
              WatchAdBonusView::Factory& watchAdFactory);

    bool IsScreen() const override { return true; }

    Q_INVOKABLE void OnDailyRewardsButtonClicked();
    Q_INVOKABLE void OnFortuneWheellButtonClicked() { _wheelFactory.Create(); }
    Q_INVOKABLE void OnPromocodeButtonClicked() { _promocodeFactory.Create(); }
    Q_INVOKABLE void OnCurrencyExchangeButtonClicked() { _exchangeFactory.Create(); }

Q_SIGNALS:
    void changed();

private:
    void OnCreated() override;
    void Refresh();
    Engine::Task<> CheckdailyRewardsAsync();
    Engine::Task<> CheckRewards();
    void OnClaimDailyReward() { Refresh(); }
    // Each tick also disables the button, so canClaim is false as long as a time is shown.
    void UpdateDailyRewardsText(const QString& timeLeft) { ShowDailyButton(false, timeLeft); }
    // Sets both values before the one signal, so QML does not pair a new text with an old state.
    void ShowDailyButton(bool canClaim, const QString& text);

    // The provider and the factories are held by reference and must outlive the screen.
    Data::IServerTimeProvider& _time;
    DailyRewards::Factory& _dailyRewardsFactory;
    FortuneWheel::Factory& _wheelFactory;
    PromocodeChecker::Factory& _promocodeFactory;
    CurrencyExchangeService::Factory& _exchangeFactory;
    CurrencyUI::Factory& _countersFactory;
    WatchAdBonusView::Factory& _watchAdFactory;
    // A copy of lastRewardDay, renewed only by a refresh.
    int _streak = 0;
    bool _canClaim = false;
    QString _dailyRewardsText;
    Engine::Future<> _countdown;
    // Runs until the rewards have been created and checked, not until they are claimed.
    Engine::Future<> _claim;
};

} // namespace Economy
