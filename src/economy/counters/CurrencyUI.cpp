/*
 * Feeds the coin, energy and refill texts from events. Balance changes are counted up or down by
 * UpdateAmount, whereas enabling the view or loading user data sets the numbers at once through
 * UpdateCurrent.
 */
#include "economy/counters/CurrencyUI.h"

#include "data/currency/ICurrencyService.h"
#include "data/database/DBProcessor.h"
#include "data/gamedata/GameBalance.h"
#include "economy/counters/CountAnimation.h"
#include "economy/energy/EnergyRefill.h"

namespace Economy {

void CurrencyUI::OnEnabled() {
    Engine::Owner& owner = WhileEnabled();
    _currency.OnCoinChange().Subscribe(owner, [this](int current, int previous) { RewardCoins(current, previous); });
    _currency.OnEnergyChange().Subscribe(owner, [this](int current, int previous) { RewardEnergy(current, previous); });
    EnergyRefill::OnRefillTextUpdate().Subscribe(owner, [this](const QString& text) { UpdateEnergyText(text); });
    Data::DBProcessor::OnUserDataLoaded().Subscribe(owner, [this] { UpdateCurrent(); });
    // Picks up what changed while nothing was subscribed.
    UpdateCurrent();
}

// Writes the members directly, which notifies nobody. The closing UpdateEnergyText emits
// `changed`, the signal that all three properties share, so it has to come last. It also blanks
// the refill text until the next refill event.
void CurrencyUI::UpdateCurrent() {
    _coinsText = QString::number(_currency.Coins());
    _energyText = QString::number(_currency.Energy());
    UpdateEnergyText({});
}

void CurrencyUI::RewardCoins(int currentAmount, int previousAmount) {
    UpdateAmount(*this, "coins", currentAmount, previousAmount);
}

void CurrencyUI::RewardEnergy(int currentAmount, int previousAmount) {
    UpdateAmount(*this, "energy", currentAmount, previousAmount);
    if (currentAmount >= _balance.GetMaxEnergyCount()) {
        UpdateEnergyText({}); // The refill ends without a last word.
    }
}

void CurrencyUI::UpdateEnergyText(const QString& text) {
    _energyRefillText = text;
    Q_EMIT changed();
}

} // namespace Economy
