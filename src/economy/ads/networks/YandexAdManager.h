#pragma once

#include "economy/ads/networks/AdNetworkManager.h"

namespace Engine {
class Config;
}

namespace Economy {

/// This network loads an ad only when it is asked to: at the start, after each ad, and on ReLoad.
class YandexAdManager final : public AdNetworkManager {
public:
    YandexAdManager(Engine::Named<Platform::IAdNetwork, "YandexAd"> network, Engine::MainThreadDispatcher& dispatcher,
                    const Engine::Config& config);

    void Initialize() override;
    bool CheckAds() override { return _holdsAd; }
    void ReLoad() override;

private:
    void Handle(Platform::AdCallback callback) override;

    QString _appKey;
    bool _holdsAd = false;
};

} // namespace Economy
