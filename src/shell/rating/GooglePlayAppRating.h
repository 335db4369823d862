#pragma once

#include "shell/rating/IAppRating.h"

namespace Engine {
class Config;
}

namespace Platform {
class IReviewManager;
class ISystemApps;
} // namespace Platform

namespace Shell {

/// The store's in-app review or, when that fails, the game's page in the store.
class GooglePlayAppRating final : public IAppRating {
public:
    GooglePlayAppRating(Platform::IReviewManager& reviewManager, Platform::ISystemApps& system,
                        const Engine::Config& config);

    Engine::Future<bool> TryRequestReviewAsync() override { return _owner.Start(Review()); }

private:
    Engine::Task<bool> Review();

    Platform::IReviewManager& _reviewManager;
    Platform::ISystemApps& _system;
    QString _storeAddress;
    Engine::Owner _owner;
};

} // namespace Shell
