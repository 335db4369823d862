#pragma once

#include "episodes/endings/VariablePref.h"

namespace Data {
class GameBalance;
class ICurrencyService;
} // namespace Data
namespace Platform {
class IAdManager;
}

namespace Episodes {

/// The end screen's coin line. It offers one ad for more coins, outside the player's allowance of ads.
class AdsStories : public Episodes::VariablePref {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(bool offersAd MEMBER _offersAd NOTIFY offerChanged)
    Q_PROPERTY(bool watching MEMBER _watching NOTIFY offerChanged)
    Q_PROPERTY(QString offer READ Offer CONSTANT)

public:
    using Factory = Ui::ComponentFactory<Narrex::VariableInfo, AdsStories>;

    AdsStories(Narrex::VariableInfo info, Platform::IAdManager& adManager, const Data::GameBalance& gameBalanceManager,
               Data::ICurrencyService& currencyService);

    /// The line for a reward of that many coins.
    static Narrex::VariableInfo LineFor(int coins);

    Q_INVOKABLE void WatchAd();

Q_SIGNALS:
    void offerChanged();

private:
    QString Offer() const;
    Engine::Task<> Watch();

    Platform::IAdManager& _adManager;
    const Data::GameBalance& _gameBalanceManager;
    Data::ICurrencyService& _currencyService;
    bool _offersAd;
    bool _watching = false;
};

} // namespace Episodes
