/*
 * Turns surplus energy into coins after an ad. Obstacle is the one gate: the view reads it through
 * canExchange, OnExchange before the ad and Exchange after it. While busy is set, neither a second
 * exchange nor a new amount gets through, so the amounts chosen before the ad are those exchanged.
 */
#include "economy/exchange/CurrencyExchangeService.h"

#include "data/currency/ICurrencyService.h"
#include "data/gamedata/GameBalance.h"
#include "economy/common/Rewards.h"
#include "engine/localization/Localization.h"
#include "ui/modal/ModalManager.h"

namespace Economy {

QString CurrencyExchangeService::Obstacle() const {
    const int surplus = _currency.Energy() - _balance.GetMaxEnergyCount();
    // Comes first because an empty balance also has no surplus and would get the message below.
    // With a cap of 100 and 130 energy the surplus is 30, so 30 may be exchanged and 31 exceeds
    // it.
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
    } else {
        UpdateUI();
    }
}

void CurrencyExchangeService::Choose(int energy) {
    // A step below zero changes nothing. Too large an amount is accepted here and reported by
    // Obstacle.
    if (!_busy && energy >= 0) {
        _energy = energy;
        RecalculateCoins();
        UpdateUI();
    }
}

Engine::Task<> CurrencyExchangeService::ExchangeAfterAd() {
    setProperty("busy", true);
    const Ui::AdReport report = co_await Ui::ShowRewardedAd(_adManager);
    setProperty("busy", false);
    RewardedVideoCheck(report);
}

void CurrencyExchangeService::RewardedVideoCheck(Ui::AdReport report) {
    if (report.Failed()) {
        Ui::ShowAdFailure();
    } else if (Exchange()) {
        const QString text = Engine::Localization::Translate("Exchange.OnExchange", _energy, _coins);
        // Cleared only after the text has quoted both amounts.
        _energy = _coins = 0;
        PlayEffect("coin");
        Ui::ModalManager::Show(text, {{"ОК", Bound([this] { UpdateUI(); })}});
    } else {
        UpdateUI();
    }
}

bool CurrencyExchangeService::Exchange() {
    if (!CanExchange()) { // The server may have changed the balance during the ad.
        return false;
    }
    // A refusal is known at once. Waiting for the write of a spend would leave a moment in which the coins can be lost.
    if (const auto spend = _currency.TrySpendEnergy(_energy); spend.IsDone() && !spend.Result()) {
        return false;
    }
    _currency.TryAddCoins(_coins);
    return true;
}

} // namespace Economy
