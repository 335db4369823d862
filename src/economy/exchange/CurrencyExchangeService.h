#pragma once

#include "ui/ads/RewardedAd.h"
#include "ui/factories/UIFactory.h"

namespace Data {
class GameBalance;
class ICurrencyService;
} // namespace Data

namespace Economy {

/// The pop-up where energy above the refill cap is turned into coins, after an ad.
class CurrencyExchangeService : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(int rate READ Rate CONSTANT)
    Q_PROPERTY(int energy MEMBER _energy NOTIFY changed)
    Q_PROPERTY(int coins MEMBER _coins NOTIFY changed)
    Q_PROPERTY(bool canExchange READ CanExchange NOTIFY changed)
    Q_PROPERTY(QString obstacle READ Obstacle NOTIFY changed)
    /// While the ad is pending.
    Q_PROPERTY(bool busy MEMBER _busy NOTIFY busyChanged)

public:
    using Factory = Ui::UIFactory<CurrencyExchangeService>;

    CurrencyExchangeService(Platform::IAdManager& adManager, Data::ICurrencyService& currency,
                            Data::GameBalance& balance)
        : _adManager(adManager), _currency(currency), _balance(balance) {}

    /// Coins for a point of energy.
    static constexpr int RATE = 3;
    static int Rate() { return RATE; }

    bool CanExchange() const { return Obstacle().isEmpty(); }
    /// The localisation key of why the chosen amount cannot be exchanged; empty when it can.
    QString Obstacle() const;

    Q_INVOKABLE void AddEnergy() { Choose(_energy + 1); }
    Q_INVOKABLE void SubtractEnergy() { Choose(_energy - 1); }
    Q_INVOKABLE void RecalculateCoins() { _coins = _energy * RATE; }
    Q_INVOKABLE void OnExchange();

Q_SIGNALS:
    void changed();
    void busyChanged();

private:
    void Choose(int energy);
    void UpdateUI() { Q_EMIT changed(); }
    Engine::Task<> ExchangeAfterAd();
    void RewardedVideoCheck(Ui::AdReport report);
    /// False when the energy is no longer there.
    bool Exchange();

    Platform::IAdManager& _adManager;
    Data::ICurrencyService& _currency;
    Data::GameBalance& _balance;
    int _energy = 0;
    int _coins = 0;
    bool _busy = false;
};

} // namespace Economy
