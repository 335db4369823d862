/*
 * Turns the ad manager's event into one awaitable report and picks the message for an ad that paid
 * nothing.
 */
#include "ui/ads/RewardedAd.h"

#include "engine/audio/Mixer.h"
#include "platform/ads/IAdManager.h"
#include "ui/modal/ModalManager.h"

#include <QScopeGuard>

namespace Ui {

Engine::Task<AdReport> ShowRewardedAd(Platform::IAdManager& adManager) {
    const Engine::CompletionSource<AdReport> report;
    Engine::Owner listening;
    // Subscribed before ShowAds(), so a report that comes at once is not missed.
    adManager.ActionRewardedVideo.Subscribe(
        listening, [report](bool shown, bool rewarded) { report.SetResult({shown, rewarded}); });

    Engine::Mixer& mixer = Engine::Mixer::Current();
    mixer.GlobalVolume = 0;
    // Also runs when the waiting task is destroyed early.
    const auto unmute = qScopeGuard([&mixer] { mixer.GlobalVolume = 1; });

    adManager.ShowAds();
    co_return co_await report.GetFuture();
}

void ShowAdFailure() {
    ModalManager::Show("Ads.Failure", {{"ОК"}});
}

// A watched ad shows no message.
void ExplainMissedReward(AdReport report) {
    if (report.Skipped()) {
        ModalManager::Show("Ads.SkipReward", {{"ОК"}});
    } else if (report.Failed()) {
        ShowAdFailure();
    }
}

} // namespace Ui
