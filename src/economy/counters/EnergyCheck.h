#pragma once

#include "data/currency/ICurrencyService.h"
#include "engine/scene/SceneObject.h"

#include <QQuickItem>

namespace Economy {

/// Disables a button when the player has too little energy. It looks once, when it is created.
class EnergyCheck : public Engine::SceneObject {
public:
    EnergyCheck(QQuickItem& button, Data::ICurrencyService& currency) : EnergyCheck(button, 2, currency) {}
    EnergyCheck(QQuickItem& button, int checkCounter, Data::ICurrencyService& currency)
        : SceneObject("EnergyCheck"), _button(button), _checkCounter(checkCounter), _currency(currency) {}

private:
    void OnCreated() override { _button.setEnabled(_currency.CanSpendEnergy(_checkCounter)); }

    QQuickItem& _button;
    int _checkCounter;
    Data::ICurrencyService& _currency;
};

} // namespace Economy
