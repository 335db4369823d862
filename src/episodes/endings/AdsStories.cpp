/*
 * Shows earned coins as a line of text and offers more for watching an ad. WatchAd starts Watch,
 * which waits for the ad, then either credits the reward and rewrites the line or explains why
 * there is none. Whether an ad is offered is settled at construction, and the offer ends after one
 * attempt, whatever came of it.
 */
#include "episodes/endings/AdsStories.h"

#include "data/currency/ICurrencyService.h"
#include "data/gamedata/GameBalance.h"
#include "engine/content/AssetSet.h"
#include "platform/ads/IAdManager.h"
#include "ui/ads/RewardedAd.h"

namespace Episodes {
namespace {

// Watch reads the number back out of this text, so the space before it must stay.
QString Plus(qint64 coins) {
    return Engine::Format("+ {0}", coins);
}

} // namespace

AdsStories::AdsStories(Narrex::VariableInfo info, Platform::IAdManager& adManager,
                       const Data::GameBalance& gameBalanceManager, Data::ICurrencyService& currencyService)
    : VariablePref(std::move(info)),
      _adManager(adManager),
      _gameBalanceManager(gameBalanceManager),
      _currencyService(currencyService),
      _offersAd(adManager.CheckAds()) {}

Narrex::VariableInfo AdsStories::LineFor(int coins) {
    return {"Coins", Plus(coins), Engine::ShippedAssets().FindSprite("art/icons/color/coin")};
}

void AdsStories::WatchAd() {
    // The exchange returns the old value, so a second tap during the ad starts nothing.
    if (!std::exchange(_watching, true)) {
        Q_EMIT offerChanged();
        Start(Watch());
    }
}

QString AdsStories::Offer() const {
    return Plus(_gameBalanceManager.GetAdRewardCount());
}

Engine::Task<> AdsStories::Watch() {
    const Ui::AdReport report = co_await Ui::ShowRewardedAd(_adManager);
    if (report.Watched()) {
        const int reward = _gameBalanceManager.GetAdRewardCount();
        _currencyService.TryAddCoins(reward);
        // Takes the part after the last space as the old amount: "+ 30" with a reward of 20
        // becomes "+ 50".
        _variableInfo.value = Plus(_variableInfo.value.section(' ', -1).toLongLong() + reward);
        Q_EMIT changed();
    } else {
        Ui::ExplainMissedReward(report);
    }
    _offersAd = false;
    Q_EMIT offerChanged();
}

} // namespace Episodes
