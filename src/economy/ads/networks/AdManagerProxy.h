#pragma once

#include "engine/container/Container.h"
#include "platform/ads/IAdManager.h"

namespace Data {
class ConnectivityManager;
}

namespace Economy {

/// The ad manager that the game talks to. At its first use it picks a network by the player's country; when Appodeal
/// fails to load it goes over to Yandex for the rest of the run. In forced offline mode it does and reports nothing.
/// It starts and stops the networks' managers itself, so both must be an IStartable and an IStoppable.
class AdManagerProxy final : public Platform::IAdManager, public Engine::IStartable, public Engine::IStoppable {
public:
    AdManagerProxy(Engine::Named<IAdManager, "YandexAd"> yandexAd, Engine::Named<IAdManager, "AppodealAd"> appodealAd,
                   Data::ConnectivityManager& connectivity)
        : _yandexAd(*yandexAd), _appodealAd(*appodealAd), _connectivity(connectivity) {}

    void Initialize() override;
    void Dispose() override;

    bool CheckAds() override;
    void ReLoad() override;
    void ShowAds() override;

private:
    /// Null in forced offline mode.
    IAdManager* Current();
    void Use(IAdManager& manager);
    void OnLoadResult(bool loaded);
    void OnShowResult(bool shown, bool rewarded);
    void SwitchIfDue();

    IAdManager& _yandexAd;
    IAdManager& _appodealAd;
    Data::ConnectivityManager& _connectivity;
    IAdManager* _currentAdManager = nullptr;
    bool _awaitsReport = false;
    bool _switchDue = false;
    Engine::Owner _forwarding;
};

} // namespace Economy
