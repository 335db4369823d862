/*
 * Drives a network that loads on request and tracks in _holdsAd whether an ad is ready: Loaded
 * sets it, ReLoad clears it.
 */
#include "economy/ads/networks/YandexAdManager.h"

#include "engine/core/Config.h"
#include "engine/core/Log.h"

namespace Economy {

using Platform::AdCallback;

YandexAdManager::YandexAdManager(Engine::Named<Platform::IAdNetwork, "YandexAd"> network,
                                 Engine::MainThreadDispatcher& dispatcher, const Engine::Config& config)
    : AdNetworkManager(*network, dispatcher), _appKey(config.Text("YandexAdUnitId")) {}

void YandexAdManager::Initialize() {
    StartNetwork(_appKey, Platform::IAdNetwork::Loading::OnRequest);
    ReLoad();
    Engine::Log::Info("[YandexAdManager] Initialize successfully");
}

void YandexAdManager::ReLoad() {
    _holdsAd = false;
    _network.Load();
}

void YandexAdManager::Handle(AdCallback callback) {
    if (callback == AdCallback::Loaded) {
        _holdsAd = true;
    } else if (callback == AdCallback::Closed) {
        // Reloads before the report goes out, so listeners that call CheckAds already see the ad
        // as gone.
        ReLoad();
    }
    // The base class would report Expired as a failed show.
    if (callback != AdCallback::Expired) {
        AdNetworkManager::Handle(callback);
    }
}

} // namespace Economy
