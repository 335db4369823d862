#pragma once

#include "economy/promo/IGlobalPromocodeChecker.h"

namespace Platform {
class IKeyValueStore;
class IRemoteConfig;
} // namespace Platform

namespace Economy {

/// Each code is a key of the remote configuration. Its use is kept in the player's cloud store, so it holds on every
/// device.
class RemoteConfigPromocodeChecker final : public IGlobalPromocodeChecker {
public:
    RemoteConfigPromocodeChecker(Platform::IRemoteConfig& remoteConfig, Platform::IKeyValueStore& store)
        : _remoteConfig(remoteConfig), _store(store) {}

    Engine::Task<PromocodeData> CheckPromocode(QString promocode) override;

private:
    /// Nothing for a key that is no promo code.
    std::optional<PromocodeData> Find(const QString& promocode) const;

    Platform::IRemoteConfig& _remoteConfig;
    Platform::IKeyValueStore& _store;
};

} // namespace Economy
