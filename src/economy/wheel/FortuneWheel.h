#pragma once

#include "economy/wheel/Wheel.h"
#include "engine/time/DateTime.h"
#include "ui/ads/RewardedAd.h"
#include "ui/base/PlugScreen.h"

namespace Data {
class ICurrencyService;
class IServerTimeProvider;
} // namespace Data

namespace Economy {

/// The pop-up where the wheel is spun: once a local day for a watched ad, and at any time for coins.
class FortuneWheel : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    /// The amount and the picture of each.
    Q_PROPERTY(QVariantList sectors READ Sectors CONSTANT)
    Q_PROPERTY(int price READ Price CONSTANT)
    Q_PROPERTY(double angle MEMBER _angle NOTIFY turned)
    /// From the tap to the prize.
    Q_PROPERTY(bool busy MEMBER _busy NOTIFY changed)
    Q_PROPERTY(bool freeSpin MEMBER _freeSpin NOTIFY changed)
    /// The time to the next free spin; empty while there is one.
    Q_PROPERTY(QString adsTimer MEMBER _adsTimer NOTIFY changed)

public:
    using Factory = Ui::UIFactory<FortuneWheel>;

    FortuneWheel(const Wheel& wheel, Data::ICurrencyService& currency, Platform::IAdManager& adManager,
                 Data::IServerTimeProvider& time, Ui::PlugScreen::Factory& plugScreenFactory)
        : _wheel(wheel),
          _currency(currency),
          _adManager(adManager),
          _time(time),
          _plugScreenFactory(plugScreenFactory) {}

    QVariantList Sectors() const;
    int Price() const { return _wheel.priceSpin; }

    Q_INVOKABLE void SpinWheelAds();
    Q_INVOKABLE void SpinWheelCoins();

Q_SIGNALS:
    void turned();
    void changed();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnPause(bool paused);

    void Refresh();
    Engine::Task<> Initialize();
    /// The day of the last free spin, be it recorded or still turning.
    std::optional<Engine::DateTime> LastFreeSpinDay() const;
    /// No time left offers the free spin.
    void UpdateDailyAdsText(const QString& timeLeft);

    Engine::Task<> WhileBusy(Engine::Task<> spin);
    Engine::Task<> SpinForAd();
    Engine::Task<> RewardedVideoCheckAsync(Ui::AdReport report);
    Engine::Task<> SpinForCoins();
    Engine::Task<> SpinWheel();
    void SetAngle(double angle);
    /// Pays the prize that is owed, if any, within the call. Done when it is written.
    Engine::Future<> PayPrize();
    Engine::Task<> GetPrize(int index);

    const Wheel& _wheel;
    Data::ICurrencyService& _currency;
    Platform::IAdManager& _adManager;
    Data::IServerTimeProvider& _time;
    Ui::PlugScreen::Factory& _plugScreenFactory;

    double _angle = 22.5;
    bool _busy = false;
    bool _showAds = false;
    bool _freeSpin = false;
    QString _adsTimer;
    /// The result of a spin that has been earned and not yet paid.
    std::optional<int> _owedSector;
    /// When a free spin was earned, until that is recorded.
    std::optional<Engine::DateTime> _splinAd;
    Engine::Future<> _countdown;
};

} // namespace Economy
