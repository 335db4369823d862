#include "economy/exchange/CurrencyExchangeService.h"

#include "data/currency/ICurrencyService.h"
#include "data/gamedata/GameBalance.h"
#include "economy/common/Rewards.h"
#include "engine/localization/Localization.h"
#include "ui/ads/RewardedAd.h"
#include "ui/modal/ModalManager.h"

namespace Economy {

QString CurrencyExchangeService::Obstacle() const {
    const int surplus = _currency.Energy() - _balance.GetMaxEnergyCount();
    if (_currency.Energy() == 0) {
        return "Exchange.NoCurrency";
    }
    if (surplus <= 0) {
        return "Exchange.FreeCurrencyBlocked";
    }
    if (_energy > surplus) {
        return "Exchange.ExceededCurrency";
    }
    return _energy == 0 ? "Exchange.EnterAmount" : "";
}

void CurrencyExchangeService::OnExchange() {
    if (!_busy && CanExchange()) {
        Start(ExchangeAfterAd());
    }
}

void CurrencyExchangeService::OnCreated() {
    _currency.OnEnergyChange().Subscribe(*this, [this] { UpdateUI(); });
}

void CurrencyExchangeService::Choose(int energy) {
    if (!_busy && energy >= 0) {
        _energy = energy;
        UpdateUI();
    }
}

Engine::Task<> CurrencyExchangeService::ExchangeAfterAd() {
    _busy = true;
    UpdateUI();
    const Ui::AdReport report = co_await Ui::ShowRewardedAd(_adManager);
    _busy = false;

    if (report.Failed()) {
        Ui::ShowAdFailure();
    } else if (CanExchange()) { // The server may have changed the balance meanwhile.
        Exchange();
    }
    UpdateUI();
}

void CurrencyExchangeService::Exchange() {
    // A refusal is known at once. Waiting for the write of a spend would leave a moment in which the coins can be lost.
    if (const auto spend = _currency.TrySpendEnergy(_energy); spend.IsDone() && !spend.Result()) {
        return;
    }
    _currency.TryAddCoins(Coins());
    PlayEffect("coin");
    Ui::ModalManager::Show(Engine::Localization::Translate("Exchange.OnExchange", _energy, Coins()), {{"ОК"}});
    _energy = 0;
}

} // namespace Economy
