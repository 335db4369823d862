/*
 * Works out how many streak days a new claim earns, pays for them and records the claim.
 * CheckRewards compares the last claim with the time given at construction, then either extends
 * the streak or resets it to 1. Both ways end in SetLastDailyReward, which relies on `_lastReward`
 * already holding the new streak.
 */
#include "economy/daily/DailyRewards.h"

#include "data/currency/ICurrencyService.h"
#include "data/gamedata/GameBalance.h"
#include "data/records/Player.h"
#include "economy/common/Rewards.h"
#include "economy/daily/DailyRewardsCalendarAwards.h"
#include "economy/daily/LocalLoginAttemptsService.h"

namespace Economy {
namespace {

using Data::Player;
using Engine::DateTime;
namespace Log = Engine::Log;

// Tried in this order by ReadClaimTime.
constexpr std::array Formats{"yyyy-MM-ddTHH:mm:ss.fffffff", "dd.MM.yyyy H:mm:ss", "dd.MM.yyyy HH:mm:ss"};

// Without its zone the time is written with no offset, for which none of the formats above has a
// place.
QString ToClaimText(DateTime localTime) {
    return localTime.WithZone(DateTime::Zone::Unspecified).ToRoundTrip();
}

/// `day` counts from 0.
int CoinsForDay(int day, int daysPerStep) {
    // With 16 days per step, days 0 to 15 pay 1 coin and day 16 pays 2, up to the maximum. A step
    // of 0 or less pays 1 and avoids the division.
    return daysPerStep > 0 ? std::min(day / daysPerStep + 1, DailyRewards::MaxCoinsPerDay) : 1;
}

} // namespace

// `serverTime` decides where one day ends and the next begins, and the factory's callers pass
// local time in it.
DailyRewards::DailyRewards(DateTime serverTime, QString lastClaimedTime, Data::ICurrencyService& currency,
                           Data::GameBalance& balance, LocalLoginAttemptsService& loginAttempts)
    : _serverTime(serverTime),
      _lastClaimedTimeStr(std::move(lastClaimedTime)),
      _currency(currency),
      _balance(balance),
      _loginAttempts(loginAttempts) {}

DateTime DailyRewards::ReadClaimTime(const QString& text, DateTime now) {
    for (const char* format : Formats) {
        if (const auto time = DateTime::ParseExact(text, format)) {
            return *time;
        }
    }
    Log::Warning("[DailyRewards] The last claim \"{0}\" cannot be read and counts as made now", text);
    Player::PlayerData().lastDailyReward = ToClaimText(now);
    Player::SavePlayerData();
    return now;
}

void DailyRewards::OnCreated() {
    AddAt<DailyRewardsCalendarAwards>("calendar", *this, _balance);
}

// An unreadable last claim comes back as `_serverTime` itself, so no day has passed and nothing is
// paid. A second call on the same day stops at the same test, because the first one stored its
// claim time.
void DailyRewards::CheckRewards() {
    _lastReward = Player::PlayerData().lastRewardDay;
    Q_EMIT changed();
    if (_lastClaimedTimeStr.isEmpty()) {
        ResetReward("No last claimed time");
        return;
    }

    const DateTime lastClaim = ReadClaimTime(_lastClaimedTimeStr, _serverTime);
    Log::Info("[DailyRewards] Last claim: {0}, Current server date: {1}", lastClaim.ToRoundTrip(),
              _serverTime.Format(DateTime::Day));
    if (_serverTime.DaysSince(lastClaim) <= 0) {
        return;
    }

    const int consecutive = CountConsecutiveDaysFromLocal(lastClaim, _serverTime, _loginAttempts.GetDates());
    if (consecutive > 0) {
        _lastReward += consecutive;
        Log::Info("[DailyRewards] Restored {0} streak days via local login attempts", consecutive);
        SetLastDailyReward(consecutive);
    } else {
        ResetReward("Prize reset");
    }
}

// Walks the days strictly between the claim and today. With a claim on the 1st, today the 4th and
// a login on the 2nd only, the 3rd is missed: if one miss is allowed the result is 2, if none is,
// it is 0. A tolerated miss adds no streak day.
int DailyRewards::CountConsecutiveDaysFromLocal(DateTime lastClaimDate, DateTime serverDate,
                                                const QStringList& localDates) const {
    int found = 1; // Today counts even when the game was started on an earlier day.
    int missed = 0;
    for (DateTime day = lastClaimDate.Date().AddDays(1); day < serverDate.Date(); day = day.AddDays(1)) {
        if (localDates.contains(day.Format(DateTime::Day))) {
            ++found;
        } else if (++missed > _balance.GetDailyMissedDay()) {
            return 0;
        }
    }
    return found;
}

void DailyRewards::ResetReward(const QString& reason) {
    _lastReward = 1;
    Log::Info("[DailyRewards] {0}", reason);
    SetLastDailyReward(1);
}

void DailyRewards::SetLastDailyReward(int consecutiveDays) {
    _lastClaimedTimeStr = ToClaimText(_serverTime);
    // The record must be filled in before TryAddCoins, whose write carries it.
    Player::PlayerData().lastRewardDay = _lastReward;
    Player::PlayerData().lastDailyReward = _lastClaimedTimeStr;

    _coins = 0;
    // Pays for each newly earned day at its own rate. A streak that grows by 2 to 17, with 16 days
    // per step, covers days 15 and 16 and pays 1 + 2 = 3 coins.
    for (int day = _lastReward - consecutiveDays; day < _lastReward; ++day) {
        _coins += CoinsForDay(day, _balance.GetDailyRewardCount());
    }
    Log::Info("[DailyRewards] Total coins for {0} days: {1}", consecutiveDays, _coins);
    _currency.TryAddCoins(_coins); // Its write also stores the claim.
    // These dates are now paid for, and the next claim counts only logins after this one.
    _loginAttempts.ClearUpToDateAsync();

    PlayEffect("reward");
    Q_EMIT changed();
    OnClaimPrize.Raise();
}

} // namespace Economy
