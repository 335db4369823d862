/*
 * An ad manager that shows nothing, counts calls to ShowAds and ReLoad, and raises an outcome on
 * request, or a failure at once when not loaded.
 */
#pragma once

#include "platform/ads/IAdManager.h"

namespace Tests {

/// An ad manager whose reports the test raises by hand.
class FakeAdManager final : public Platform::IAdManager {
public:
    bool CheckAds() override { return loaded; }
    void ReLoad() override { ++reloads; }

    void ShowAds() override {
        ++shows;
        if (!loaded) {
            Fail();
        }
    }

    // A finished ad raises two reports, (true, true) and then (true, false).
    void Finish() {
        ActionRewardedVideo.Raise(true, true);
        Skip();
    }
    void Skip() { ActionRewardedVideo.Raise(true, false); }
    void Fail() { ActionRewardedVideo.Raise(false, false); }

    bool loaded = true;
    int shows = 0;
    int reloads = 0;
};

} // namespace Tests
