#pragma once

#include "engine/async/Task.h"

namespace Platform {
class IAdManager;
}

namespace Ui {

struct AdReport {
    bool shown = false;
    bool rewarded = false;

    bool Watched() const { return shown && rewarded; }
    bool Skipped() const { return shown && !rewarded; }
    bool Failed() const { return !shown && !rewarded; }
};

/// Shows one ad and gives the first report on it. The game is silent until then, or until the waiter ends.
/// In forced offline mode no report ever comes, and CheckAds is false.
Engine::Task<AdReport> ShowRewardedAd(Platform::IAdManager& adManager);

/// Tells the player that there is no ad to be had.
void ShowAdFailure();
/// Tells the player why an ad that was not watched to its end pays nothing.
void ExplainMissedReward(AdReport report);

} // namespace Ui
