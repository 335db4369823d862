/*
 * Forwards ad calls to one network's manager and passes its reports back through the proxy's own
 * events. Nothing is chosen in Initialize; the first CheckAds, ReLoad or ShowAds reaches Current,
 * which picks by the country known by then and starts that manager. A failed Appodeal load is not
 * reported: it sets _switchDue, and SwitchIfDue moves to Yandex at once or after the pending show
 * report.
 */
#include "economy/ads/networks/AdManagerProxy.h"

#include "data/online/AnalyticsEvent.h"
#include "data/online/ConnectivityManager.h"
#include "data/settings/SettingsManager.h"

namespace Economy {
namespace {

const QString& Country() {
    return Data::SettingsManager::SettingsData().geoLocation;
}

bool IsServedByYandex(const QString& country) {
    return QStringList{"RU", "BY", "KZ", "KG", "UZ", "TJ", "TM"}.contains(country.toUpper());
}

void Stop(Platform::IAdManager& manager) {
    dynamic_cast<Engine::IStoppable&>(manager).Dispose();
}

} // namespace

void AdManagerProxy::Initialize() {
    Engine::Log::Info("[AdManagerProxy] Created, waiting for geo location...");
}

void AdManagerProxy::Dispose() {
    if (_currentAdManager && !_connectivity.ForceOfflineMode) {
        Stop(*_currentAdManager);
    }
}

bool AdManagerProxy::CheckAds() {
    IAdManager* manager = Current();
    return manager && manager->CheckAds();
}

void AdManagerProxy::ReLoad() {
    if (IAdManager* manager = Current()) {
        manager->ReLoad();
    }
}

void AdManagerProxy::ShowAds() {
    if (IAdManager* manager = Current()) {
        // Set before the call, because ShowAds may report at once when no ad is ready; set
        // afterwards, the flag would stay true and hold up the switch.
        _awaitsReport = true;
        manager->ShowAds();
    }
}

Platform::IAdManager* AdManagerProxy::Current() {
    if (_connectivity.ForceOfflineMode) {
        return nullptr;
    }
    if (!_currentAdManager) {
        Use(IsServedByYandex(Country()) ? _yandexAd : _appodealAd);
    }
    return _currentAdManager;
}

void AdManagerProxy::Use(IAdManager& manager) {
    _currentAdManager = &manager;
    // Subscribes before the start, so no early report is lost.
    manager.RewardedVideoIsLoaded.Subscribe(_forwarding, [this](bool loaded) { OnLoadResult(loaded); });
    manager.ActionRewardedVideo.Subscribe(_forwarding,
                                          [this](bool shown, bool rewarded) { OnShowResult(shown, rewarded); });
    dynamic_cast<Engine::IStartable&>(manager).Initialize();
}

void AdManagerProxy::OnLoadResult(bool loaded) {
    if (loaded || _currentAdManager == &_yandexAd) {
        RewardedVideoIsLoaded.Raise(loaded);
        return;
    }
    // Further failures while a switch is waiting are not sent to the analytics again.
    if (!std::exchange(_switchDue, true)) {
        Data::AnalyticsEvent::SwitchAds(Country());
    }
    SwitchIfDue();
}

void AdManagerProxy::OnShowResult(bool shown, bool rewarded) {
    _awaitsReport = false;
    ActionRewardedVideo.Raise(shown, rewarded);
    SwitchIfDue();
}

void AdManagerProxy::SwitchIfDue() {
    // Switching under a running ad would drop the report that its viewer is waiting for.
    if (!_switchDue || _awaitsReport) {
        return;
    }
    _switchDue = false;
    Engine::Log::Info("[AdManagerProxy] Appodeal failed → switching to Yandex");
    // Ends the Appodeal subscriptions first, so that only Yandex is forwarded from here.
    _forwarding.EndAll();
    Stop(_appodealAd);
    Use(_yandexAd);
}

} // namespace Economy
