#pragma once

#include "economy/ads/standin/TestAd.h"
#include "platform/ads/IAdNetwork.h"

namespace Data {
class ConnectivityManager;
}

namespace Economy {

/// Stands in for an ad network's SDK on the desktop. It loads one TestAd at a time, which takes a second and, as
/// with a real network, fails without a connection.
class TestAdNetwork final : public Platform::IAdNetwork {
public:
    explicit TestAdNetwork(Data::ConnectivityManager& connectivity) : _connectivity(connectivity) {}

    void Start(const QString& key, Loading loading, Listener listener) override;
    void Stop() override;
    void Load() override;
    bool CanShow() const override { return _loaded && !TestAd::Playing(); }
    void Show() override;

private:
    Engine::Task<> LoadAsync();
    void OnEnded(TestAd::Outcome outcome);
    void Tell(Platform::AdCallback callback, const QString& data = {}) const;

    Data::ConnectivityManager& _connectivity;
    Loading _loading = Loading::OnRequest;
    Listener _listener;
    bool _loaded = false;
    Engine::Future<> _load;
    Engine::Owner _owner;
};

} // namespace Economy
