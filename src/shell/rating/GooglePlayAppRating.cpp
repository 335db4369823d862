/*
 * Asks for the in-app review in two steps, a request and then a launch, and turns to the store
 * page if either fails.
 */
#include "shell/rating/GooglePlayAppRating.h"

#include "engine/core/Config.h"
#include "platform/device/IDevice.h"
#include "platform/store/IReviewManager.h"
#include "platform/system/ISystemApps.h"

namespace Shell {

GooglePlayAppRating::GooglePlayAppRating(Platform::IReviewManager& reviewManager, Platform::ISystemApps& system,
                                         const Engine::Config& config)
    : _reviewManager(reviewManager), _system(system), _storeAddress(config.Text("links/store")) {}

Engine::Task<bool> GooglePlayAppRating::Review() {
    if (const auto reviewInfo = co_await _reviewManager.RequestReviewFlow()) {
        if (co_await _reviewManager.LaunchReviewFlow(*reviewInfo)) {
            co_return true;
        }
    }
    // With no address configured nothing is opened. Opening the page still ends in false, since
    // true is kept for a launched review.
    if (!_storeAddress.isEmpty()) {
        _system.OpenURL(_storeAddress + "/store/apps/details?id=" + Platform::AppId);
    }
    co_return false;
}

} // namespace Shell
