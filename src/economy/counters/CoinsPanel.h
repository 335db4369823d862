/*
 * Shows a coin balance that is handed in as text at first and follows the currency service's
 * change event from the first frame on. The nested factory makes the panel under a given parent
 * item.
 */
#pragma once

#include "story/choices/ICoinsPanelFactory.h"
#include "ui/factories/ComponentFactory.h"

namespace Data {
class ICurrencyService;
}

namespace Economy {

/// The coin counter that stands beside paid choices.
class CoinsPanel : public Narrex::ICoinsPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString coins MEMBER _coinsText NOTIFY changed)

public:
    class Factory;

    // Keeps a reference to `currency`, which must outlive the panel.
    CoinsPanel(QString coins, Data::ICurrencyService& currency) : _coinsText(std::move(coins)), _currency(currency) {}

    Engine::Future<> SwitchPanel(bool toggle) override;

Q_SIGNALS:
    void changed();

private:
    void OnFirstFrame() override;
    void RewardCoins(int currentAmount, int previousAmount);
    void PlayFadeOutRise(double moveUpDistance, double duration);
    void PlayFadeInDrop(double startYOffset, double duration);
    void MoveCoin(double fromHeight, double toHeight, double toOpacity, double duration);

    // UpdateAmount writes this by the property name "coins", so renaming the property means
    // changing that string in RewardCoins too.
    QString _coinsText;
    Data::ICurrencyService& _currency;
};

class CoinsPanel::Factory final : public Narrex::ICoinsPanelFactory {
public:
    explicit Factory(Engine::Container& context) : _parts(context) {}

    CoinsPanel& CreateCoinsPanel(const QString& balance, QQuickItem& parent) override {
        return _parts.Create(balance, &parent);
    }

private:
    Ui::ComponentFactory<QString, CoinsPanel> _parts;
};

} // namespace Economy
