/*
 * Refills energy over time by server time. A single loop compares the stored stamp plus one
 * interval with the current time, announces the time left each second, and credits energy when it
 * runs out. It ends at the cap and starts again when another EnergyRefill is created.
 */
#include "economy/energy/EnergyRefill.h"

#include "data/currency/ICurrencyService.h"
#include "data/gamedata/GameBalance.h"
#include "data/records/Player.h"
#include "data/settings/LocalConfigService.h"
#include "economy/common/Allowance.h"
#include "economy/common/Time.h"
#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Economy {
namespace {

using Data::Player;
using Engine::DateTime;
using Engine::Task;

constexpr int TestMinutes = 2;

struct RefillState {
    Engine::Event<const QString&> onTextUpdate;
    Engine::Future<> loop;
};

// The loop keeps these references across its waits, so both services must outlive it.
struct Refill {
    Data::ICurrencyService& currency;
    Data::IServerTimeProvider& time;
    Engine::TimeSpan interval;
    int cap;

    bool IsFull() const { return currency.Energy() >= cap; }
};

/// A player without a stamp earns nothing for the time before `now`.
DateTime EnsureStamp(DateTime now) {
    if (!Player::GetLastEnergyRefillTime()) {
        Player::SetLastEnergyRefillTime(now);
    }
    return *Player::GetLastEnergyRefillTime();
}

Task<> UpdateEnergy(Refill refill, DateTime now) {
    const Allowance before{refill.currency.Energy(), EnsureStamp(now)};
    const Allowance after = before.RefilledAt(now, refill.interval, refill.cap);
    // The stamp moves first, so that one write holds both and no interval is ever counted twice.
    Player::SetLastEnergyRefillTime(after.stamp);
    // The currency takes an amount to add, hence the difference between the two counts.
    co_await refill.currency.AddEnergy(after.count - before.count);
    Engine::Log::Info("Updated energy: {0}", refill.currency.Energy());
}

Task<> Initialize(Refill refill) {
    const DateTime start = co_await GetServerTime(refill.time);
    EnsureStamp(start);
    Engine::Log::Info("Energy Refill System Initialized");
    if (refill.IsFull()) {
        // Time spent at the cap earns nothing, so the next interval is measured from here.
        Player::SetLastEnergyRefillTime(start);
    }

    // An interval of 0 would always be due, so it switches the refill off.
    while (refill.interval.count() > 0 && !refill.IsFull()) {
        const DateTime now = co_await GetServerTime(refill.time);
        // A stamp of 10:00, an interval of 30 minutes and a time of 10:10 leave 20 minutes, shown
        // as "00:20:00".
        if (const Engine::TimeSpan remaining = EnsureStamp(now) + refill.interval - now; remaining.count() > 0) {
            EnergyRefill::OnRefillTextUpdate().Raise(FormatTime(remaining));
            co_await Engine::Delay(1);
        } else {
            co_await UpdateEnergy(refill, now);
        }
    }
}

} // namespace

Engine::Event<const QString&>& EnergyRefill::OnRefillTextUpdate() {
    return Engine::AppState<RefillState>().onTextUpdate;
}

void EnergyRefill::OnCreated() {
    const std::chrono::minutes interval(_config.EnergyRefillTest ? TestMinutes : _balance.GetEnergyRefillTicks());
    Engine::Future<>& loop = Engine::AppState<RefillState>().loop;
    // The loop runs on the project's root and not on this object, so one from an earlier scene may
    // still be going. Without the cancel, two would work on the same stamp.
    loop.Cancel();
    loop = Engine::SceneManager::Current().Project().Root().Start(
        Initialize({_currency, _time, interval, _balance.GetMaxEnergyCount()}));
}

} // namespace Economy
