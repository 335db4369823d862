/*
 * Runs a network in automatic loading mode: availability is asked of the network itself, so no
 * flag is kept here.
 */
#pragma once

#include "economy/ads/networks/AdNetworkManager.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"

namespace Economy {

/// This network keeps an ad loaded by itself.
class AppodealAdManager final : public AdNetworkManager {
public:
    AppodealAdManager(Engine::Named<Platform::IAdNetwork, "AppodealAd"> network,
                      Engine::MainThreadDispatcher& dispatcher, const Engine::Config& config)
        : AdNetworkManager(*network, dispatcher), _appKey(config.Text("AppodealAppKey")) {}

    void Initialize() override {
        StartNetwork(_appKey, Platform::IAdNetwork::Loading::Automatic);
        Engine::Log::Info("[AppodealAdManager] Initialize successfully");
    }

    bool CheckAds() override { return _network.CanShow(); }
    // Callers reload without knowing which network is in use, so this must exist; automatic
    // loading already does the work.
    void ReLoad() override {}

private:
    QString _appKey;
};

} // namespace Economy
