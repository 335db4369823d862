/*
 * Registers the ad and bonus systems with the dependency container, mostly by interface or
 * factory, so that other code can ask for them without building them itself.
 */
#include "economy/EconomyInstaller.h"

#include "economy/ads/networks/AdManagerProxy.h"
#include "economy/ads/networks/AppodealAdManager.h"
#include "economy/ads/networks/YandexAdManager.h"
#include "economy/ads/standin/TestAdNetwork.h"
#include "economy/bonus/BonusMenu.h"
#include "economy/daily/CheckdailyRewards.h"
#include "economy/promo/RemoteConfigPromocodeChecker.h"

namespace Economy {

void BindAdsSystem(Engine::Container& container) {
    // The ad networks and the ad managers use the same two names but are bound to different
    // interfaces, so the entries do not clash. Both names lead to the test network here.
    container.BindNamed<Platform::IAdNetwork, TestAdNetwork>("YandexAd");
    container.BindNamed<Platform::IAdNetwork, TestAdNetwork>("AppodealAd");
    container.BindNamed<Platform::IAdManager, YandexAdManager>("YandexAd");
    container.BindNamed<Platform::IAdManager, AppodealAdManager>("AppodealAd");
    // Bound without a name, unlike the two managers above, which are told apart by theirs.
    container.BindSelfAndInterfaces<AdManagerProxy, Platform::IAdManager>();
}

void BindBonusSystem(Engine::Container& container) {
    // The wheel is handed over as a ready value, while most entries below are factories.
    container.BindSingle<Wheel>(Wheel::Shipped());
    container.BindSingle<FortuneWheel::Factory>();
    container.BindSingle<IGlobalPromocodeChecker, RemoteConfigPromocodeChecker>();
    container.BindSingle<PromocodeChecker::Factory>();
    container.BindSingle<DailyRewards::Factory>();
    container.BindNewObject<CheckdailyRewards>();
    container.BindSingle<CurrencyExchangeService::Factory>();
    container.BindSingle<BonusMenu::Factory>();
    container.BindSingle<CurrencyUI::Factory>();
    container.BindSingle<WatchAdButtonView::Factory>();
    container.BindSingle<WatchAdBonusView::Factory>();
}

} // namespace Economy
