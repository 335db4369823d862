/*
 * Gives the networks' managers their shared path from callback to report: StartNetwork registers a
 * listener that logs each callback and queues it on the dispatcher, and Handle then raises
 * RewardedVideoIsLoaded or ActionRewardedVideo. Subclasses choose the loading mode and may
 * override Handle to keep their own state.
 */
#include "economy/ads/networks/AdNetworkManager.h"

#include "engine/scene/MainThreadDispatcher.h"

namespace Economy {
namespace {

using Platform::AdCallback;

const char* Describe(AdCallback callback) {
    using enum AdCallback;
    // Each callback needs a case here, since running past the switch reaches Q_UNREACHABLE, which
    // is undefined behaviour.
    switch (callback) {
    case Loaded:
        return "RewardedVideo On Loaded";
    case FailedToLoad:
        return "RewardedVideo On Failed To Load";
    case Shown:
        return "HandleAdShown event received";
    case Impression:
        return "HandleImpression event received with data: ";
    case Clicked:
        return "RewardedVideo clicked";
    case Rewarded:
        return "RewardedVideo finished";
    case Closed:
        return "RewardedVideo closed";
    case FailedToShow:
        return "RewardedVideo show failed";
    case Expired:
        return "RewardedVideo expired";
    }
    Q_UNREACHABLE();
}

} // namespace

void AdNetworkManager::ShowAds() {
    if (CheckAds()) {
        _network.Show();
    } else {
        // Reports at once, so a caller waiting for the result is not left hanging.
        ActionRewardedVideo.Raise(false, false);
    }
}

void AdNetworkManager::StartNetwork(const QString& key, Platform::IAdNetwork::Loading loading) {
    _network.Start(key, loading, [this](AdCallback callback, const QString& data) {
        Engine::Log::Info("{0}{1}", Describe(callback), data);
        _dispatcher.Enqueue([this, callback] { Handle(callback); });
    });
}

void AdNetworkManager::Handle(AdCallback callback) {
    using enum AdCallback;
    switch (callback) {
    case Loaded:
    case FailedToLoad:
        RewardedVideoIsLoaded.Raise(callback == Loaded);
        break;
    case Rewarded:
    case Closed:
        // An ad that is rewarded and then closed reports twice, first (true, true), then (true,
        // false); one closed early gives only (true, false).
        ActionRewardedVideo.Raise(true, callback == Rewarded);
        break;
    case FailedToShow:
    case Expired:
        ActionRewardedVideo.Raise(false, false);
        break;
    case Shown:
    case Impression:
    case Clicked:
        break;
    }
}

} // namespace Economy
