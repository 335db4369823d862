#include "economy/daily/CheckdailyRewards.h"

#include "data/online/ConnectivityManager.h"
#include "data/records/Player.h"
#include "economy/common/Time.h"

namespace Economy {

void CheckdailyRewards::OnCreated() {
    if (!_connectivity.ForceOfflineMode) {
        Start(Initialize());
    }
}

Engine::Task<> CheckdailyRewards::Initialize() {
    const Engine::DateTime now = co_await GetLocalTime(_time);
    // Read after the wait, in which the bonus menu or another device may have claimed.
    const QString claim = Data::Player::PlayerData().lastDailyReward;
    if (claim.isEmpty() || now.DaysSince(DailyRewards::ReadClaimTime(claim, now)) > 0) {
        _factory.Create(now, claim).CheckRewards();
    }
}

} // namespace Economy
