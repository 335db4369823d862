#pragma once

#include "ui/factories/ComponentFactory.h"

namespace Data {
class GameBalance;
class ICurrencyService;
} // namespace Data

namespace Economy {

/// The coin and energy counters, with the time to the next point of energy.
class CurrencyUI : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString coins MEMBER _coinsText NOTIFY changed)
    Q_PROPERTY(QString energy MEMBER _energyText NOTIFY changed)
    /// Empty while nothing is being refilled.
    Q_PROPERTY(QString refill MEMBER _energyRefillText NOTIFY changed)

public:
    using Factory = Ui::ComponentFactory<CurrencyUI>;

    CurrencyUI(Data::ICurrencyService& currency, Data::GameBalance& balance) : _currency(currency), _balance(balance) {}

Q_SIGNALS:
    void changed();

private:
    void OnEnabled() override;
    void UpdateCurrent();
    void RewardCoins(int currentAmount, int previousAmount);
    void RewardEnergy(int currentAmount, int previousAmount);
    void UpdateEnergyText(const QString& text);

    Data::ICurrencyService& _currency;
    Data::GameBalance& _balance;
    QString _coinsText;
    QString _energyText;
    QString _energyRefillText;
};

} // namespace Economy
