/*
 * Turns the streak into one state per calendar cell and two lines of text about the pay. The
 * streak is read on the first frame, by which time CheckRewards should have run.
 */
#include "economy/daily/DailyRewardsCalendarAwards.h"

#include "data/gamedata/GameBalance.h"
#include "economy/daily/DailyRewards.h"
#include "engine/localization/Localization.h"

namespace Economy {
namespace {

using Engine::Localization::Translate;

constexpr int BlockDays = 16;

QString WithCoins(const QString& text, int coins) {
    return Engine::Format("{0} {1} <sprite=0>", text, coins);
}

} // namespace

void DailyRewardsCalendarAwards::OnFirstFrame() {
    InitializeDailyRewardsUI();
    UpdateUI();
}

void DailyRewardsCalendarAwards::InitializeDailyRewardsUI() {
    // UpdateUI takes the number of cells from this list, so it has to be sized first.
    _days.resize(std::max(_balance.GetDailyRewardCount(), 0));
}

void DailyRewardsCalendarAwards::UpdateUI() {
    const int streak = _dailyRewards.LastReward();
    const int cells = static_cast<int>(_days.size());
    // Past the last cell the position starts over in blocks: with 16 cells, a streak of 20 gives
    // 19 % 16 + 1 = 4.
    const int position = streak <= cells ? streak : (streak - 1) % BlockDays + 1;

    for (int day = 1; day <= cells; ++day) {
        _days[day - 1] = int(day < position ? CLAIMED : day == position ? UNCLAIMED_AVAILABLE : UNCLAIMED_UNAVAILABLE);
    }

    if (const int coins = (streak - 1) / BlockDays + 1; coins < DailyRewards::MaxCoinsPerDay) {
        // The extra 1 is today's cell: 16 cells with 3 claimed leave 12 days.
        const qsizetype daysLeft = cells - _days.count(int(CLAIMED)) - 1;
        _currentDailyReward = WithCoins(Translate("DailyRewards.CurrentDailyReward"), coins);
        _nextDailyReward = WithCoins(Translate("DailyRewards.NextDailyReward", daysLeft), coins + 1);
    } else {
        // Reached from a streak of 145, as 144 / 16 + 1 = 10. No higher pay follows, so the next
        // reward's text is not written.
        _currentDailyReward = WithCoins(Translate("DailyRewards.MaxDailyReward"), DailyRewards::MaxCoinsPerDay);
    }
    Q_EMIT changed();
}

} // namespace Economy
