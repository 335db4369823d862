#pragma once

#include "engine/scene/SceneObject.h"

namespace Platform {
class IKeyValueStore;
class IPlayerAccount;
class IRemoteConfig;
} // namespace Platform

namespace Economy {

/// Grants the campaign's discount to an account made close to the campaign's start, takes it away at the end, and puts
/// the percent in force into the player's record. It checks once, when it is created.
class DiscountChecker : public Engine::SceneObject {
public:
    /// The remote configuration's "start|days|percent".
    static constexpr auto DiscountDataKey = "DiscountData";
    /// In the player's cloud store while they hold the discount.
    static constexpr auto DiscountKey = "HasDiscount";

    DiscountChecker(Platform::IPlayerAccount& account, Platform::IRemoteConfig& remoteConfig,
                    Platform::IKeyValueStore& store)
        : SceneObject("DiscountChecker"), _account(account), _remoteConfig(remoteConfig), _store(store) {}

    /// As the last check found it.
    static bool HasDiscount();

private:
    struct Campaign;

    void OnCreated() override { Start(CheckDiscountAsync()); }
    Engine::Task<> CheckDiscountAsync();
    /// In Unix seconds.
    Engine::Task<std::int64_t> GetAccountCreationTimestamp();
    std::optional<Campaign> ReadCampaign() const;
    Engine::Task<> Apply(Campaign campaign, std::int64_t created, std::int64_t now);

    Platform::IPlayerAccount& _account;
    Platform::IRemoteConfig& _remoteConfig;
    Platform::IKeyValueStore& _store;
};

} // namespace Economy
