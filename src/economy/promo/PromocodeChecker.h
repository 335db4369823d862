#pragma once

#include "economy/promo/IGlobalPromocodeChecker.h"
#include "ui/base/PlugScreen.h"

namespace Data {
class ConnectivityManager;
class ICurrencyService;
} // namespace Data

namespace Platform {
class IPlayerAccount;
}

namespace Economy {

/// The pop-up where a promo code is typed and redeemed.
class PromocodeChecker : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = Ui::UIFactory<PromocodeChecker>;

    PromocodeChecker(Data::ICurrencyService& currency, Ui::PlugScreen::Factory& plugScreenFactory,
                     Data::ConnectivityManager& connectivity, IGlobalPromocodeChecker& checker,
                     Platform::IPlayerAccount& account)
        : _currency(currency),
          _plugScreenFactory(plugScreenFactory),
          _connectivity(connectivity),
          _checker(checker),
          _account(account) {}

    /// Submits the code exactly as it was typed.
    Q_INVOKABLE void ShowInput(const QString& code);

Q_SIGNALS:
    void redeemed();

private:
    /// Holds the overlay for the whole submission.
    Engine::Task<> ConnectedAsync(QString code);
    Engine::Task<> PromoAsync(QString code);
    /// Nothing when the code could not be checked.
    Engine::Task<std::optional<PromocodeData>> Check(QString code);
    Engine::Task<> ApplyPromocode(PromocodeData promocode);
    static void ShowPromocodeInvalid();

    Data::ICurrencyService& _currency;
    Ui::PlugScreen::Factory& _plugScreenFactory;
    Data::ConnectivityManager& _connectivity;
    IGlobalPromocodeChecker& _checker;
    Platform::IPlayerAccount& _account;
    Engine::Future<> _submission;
};

} // namespace Economy
