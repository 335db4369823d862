#pragma once

#include "engine/async/Event.h"

namespace Platform {

/// A source of rewarded video ads. Its events are raised on the main loop. Ui::ShowRewardedAd is the way to show one.
class IAdManager {
public:
    virtual ~IAdManager() = default;

    /// Whether the ad was shown, and whether it earned its reward. An ad that is watched to the end reports
    /// (true, true) and then, as it closes, (true, false).
    Engine::Event<bool, bool> ActionRewardedVideo;
    /// Whether a load succeeded.
    Engine::Event<bool> RewardedVideoIsLoaded;

    /// Whether an ad is ready.
    virtual bool CheckAds() = 0;
    virtual void ReLoad() = 0;
    /// With no ad ready, (false, false) is reported within the call.
    virtual void ShowAds() = 0;
};

} // namespace Platform
