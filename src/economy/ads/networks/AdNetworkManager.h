#pragma once

#include "engine/container/Container.h"
#include "platform/ads/IAdManager.h"
#include "platform/ads/IAdNetwork.h"

namespace Engine {
class MainThreadDispatcher;
}

namespace Economy {

/// Turns one network's callbacks into the reports of an ad manager, on the main loop and in their order.
/// Only AdManagerProxy starts and stops one.
class AdNetworkManager : public Platform::IAdManager, public Engine::IStartable, public Engine::IStoppable {
public:
    void ShowAds() override;
    void Dispose() override { _network.Stop(); }

protected:
    AdNetworkManager(Platform::IAdNetwork& network, Engine::MainThreadDispatcher& dispatcher)
        : _network(network), _dispatcher(dispatcher) {}

    void StartNetwork(const QString& key, Platform::IAdNetwork::Loading loading);
    /// Runs on the main loop.
    virtual void Handle(Platform::AdCallback callback);

    Platform::IAdNetwork& _network;

private:
    Engine::MainThreadDispatcher& _dispatcher;
};

} // namespace Economy
