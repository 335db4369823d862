/*
 * Runs the spins of a prize wheel, for an ad or for coins, and the countdown to the next free one.
 * Both kinds of spin go through WhileBusy to SpinWheel, which draws the result before the wheel
 * moves and keeps it in _owedSector. PayPrize settles that debt when the wheel stops, the game
 * pauses or the pop-up is destroyed, whichever comes first. _splinAd holds the time of an earned
 * free spin until the same payment records its day.
 */
#include "economy/wheel/FortuneWheel.h"

#include "data/currency/ICurrencyService.h"
#include "data/records/Player.h"
#include "economy/common/Rewards.h"
#include "economy/common/Time.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "platform/ads/IAdManager.h"
#include "ui/base/ScopedPlug.h"
#include "ui/modal/ModalManager.h"

namespace Economy {

using Data::Player;
using Engine::DateTime;
using Engine::Task;
using Engine::Localization::Translate;

QVariantList FortuneWheel::Sectors() const {
    QVariantList sectors;
    for (const Sector& sector : _wheel.sectors) {
        sectors.append(QVariantMap{{"amount", sector.Amount()}, {"picture", sector.sprite.name}});
    }
    return sectors;
}

void FortuneWheel::SpinWheelAds() {
    if (!_busy && _freeSpin) {
        Start(WhileBusy(SpinForAd()));
    }
}

void FortuneWheel::SpinWheelCoins() {
    if (!_busy) {
        Start(WhileBusy(SpinForCoins()));
    }
}

void FortuneWheel::OnCreated() {
    Engine::MainLoop::Current().OnPause.Subscribe(*this, [this](bool paused) { OnPause(paused); });
    Refresh();
}

void FortuneWheel::OnDestroyed() {
    // A pop-up closed while the wheel turns still pays the drawn prize; with nothing owed the call
    // does nothing.
    PayPrize();
}

void FortuneWheel::OnPause(bool paused) {
    if (paused) {
        _countdown.Cancel();
        PayPrize(); // The game may never come back.
    } else if (!_showAds) {
        Refresh();
    }
}

void FortuneWheel::Refresh() {
    // The old countdown must end first, or two of them would write the same text.
    _countdown.Cancel();
    _countdown = Start(Initialize());
}

Task<> FortuneWheel::Initialize() {
    // Without a known last spin the loop is skipped and the spin is offered at once. After a
    // countdown the day and the time are both read again. A last spin on the 5th keeps the loop
    // going on the 5th and ends it on the 6th.
    while (const auto lastDay = LastFreeSpinDay()) {
        const DateTime now = co_await GetLocalTime(_time);
        if (now.DaysSince(*lastDay) > 0) {
            break;
        }
        // To the day when the spin is free again, which is not today's end when the last spin's day lies ahead.
        co_await StartRewardCountdown(now, lastDay->Date().AddDays(1),
                                      [this](const QString& left) { UpdateDailyAdsText(left); });
    }
    UpdateDailyAdsText({});
}

std::optional<DateTime> FortuneWheel::LastFreeSpinDay() const {
    const QString& marker = Player::PlayerData().lastSplinAd;
    // An earned spin outranks the recorded day. When the marker is empty and no spin is earned,
    // _splinAd is itself empty, which means that there is no last spin.
    if (_splinAd || marker.isEmpty()) {
        return _splinAd;
    }
    const auto day = DateTime::ParseExact(marker, DateTime::Day);
    if (!day) {
        // The spin is offered, since taking it is the only thing that writes the day anew.
        Engine::Log::Error("[FortuneWheel] The day of the last free spin, \"{0}\", cannot be read.", marker);
    }
    return day;
}

void FortuneWheel::UpdateDailyAdsText(const QString& timeLeft) {
    _freeSpin = timeLeft.isEmpty();
    _adsTimer = timeLeft;
    Q_EMIT changed();
}

Task<> FortuneWheel::WhileBusy(Task<> spin) {
    // Tested before the spin is awaited, so a wheel that cannot pay takes neither an ad nor coins.
    if (!_wheel.HasPrize()) {
        Engine::Log::Error("[FortuneWheel] No sector has a positive weight, so the wheel cannot be spun.");
        Ui::ModalManager::Show("FortuneWheel.Closed", {{"Ок"}});
        co_return;
    }
    setProperty("busy", true);
    try {
        co_await spin;
    } catch (const std::exception& error) {
        Engine::Log::Error("[FortuneWheel] {0}", error.what());
    }
    setProperty("busy", false);
}

Task<> FortuneWheel::SpinForAd() {
    if (!_adManager.CheckAds()) {
        Ui::ShowAdFailure();
        co_return;
    }
    _showAds = true;
    const Ui::AdReport report = co_await Ui::ShowRewardedAd(_adManager);
    _showAds = false;
    co_await RewardedVideoCheckAsync(report);
}

Task<> FortuneWheel::RewardedVideoCheckAsync(Ui::AdReport report) {
    if (report.Failed()) {
        Ui::ShowAdFailure();
    } else if (report.Watched()) {
        const DateTime now = co_await GetLocalTime(_time);
        // The button may be out of date: another device has spun, or the time was wrong when the game woke.
        if (const auto lastDay = LastFreeSpinDay(); lastDay && now.DaysSince(*lastDay) <= 0) {
            Ui::ModalManager::Show("FortuneWheel.Taken", {{"Ок"}});
            co_return Refresh();
        }
        // Set before Refresh, because Initialize learns of this spin through LastFreeSpinDay. In
        // the other order the free spin would be offered again while the wheel turns.
        _splinAd = now;
        Refresh();
        co_await SpinWheel();
    }
}

Task<> FortuneWheel::SpinForCoins() {
    if (!_currency.CanSpendCoin(_wheel.priceSpin)) {
        Ui::ModalManager::Show("Coins.NotEnough", {{"Ок"}});
    } else if (_currency.TrySpendCoinsInstant(_wheel.priceSpin)) {
        co_await SpinWheel();
    }
}

Task<> FortuneWheel::SpinWheel() {
    const Wheel::Draw draw = _wheel.SetWin(Engine::Runtime::Current().Chance());
    // Owed from before the first movement, so a pause or a close during the turn can pay it.
    _owedSector = draw.sector;
    co_await _wheel.Turn(_angle, draw.angle, [this](double angle) { SetAngle(angle); });
    co_await GetPrize(draw.sector);
}

void FortuneWheel::SetAngle(double angle) {
    // The exchange stores the new angle and yields the old one, so a tick sounds when a sector's
    // edge is crossed. With eight sectors of 45 degrees, going from 44 to 46 ticks and going from
    // 46 to 50 does not.
    if (_wheel.SectorAt(std::exchange(_angle, angle)) != _wheel.SectorAt(angle)) {
        PlayEffect("wheel_tick");
    }
    Q_EMIT turned();
}

Engine::Future<> FortuneWheel::PayPrize() {
    if (!_owedSector) {
        return Engine::Ready();
    }
    // Emptied before the grant starts, so a later call finds no debt. A prize paid on pause is not
    // paid again when the wheel stops.
    const int index = *std::exchange(_owedSector, {});
    const Sector& sector = _wheel.sectors[index];
    Engine::Log::Info("WIN : {0} | Index = {1}", sector.sprite.name, index);
    // A spin for coins leaves _splinAd empty and so does not touch the recorded day.
    if (const auto earned = std::exchange(_splinAd, {})) {
        Player::PlayerData().lastSplinAd = earned->Format(DateTime::Day);
    }
    return Start(Grant(_currency, sector.coin, sector.energy));
}

// Takes the index as an argument because a pause may have emptied _owedSector already; the prize
// is still announced then.
Task<> FortuneWheel::GetPrize(int index) {
    const Sector& sector = _wheel.sectors[index];
    {
        // Its block ends before the message is shown, so the overlay covers only the payment.
        const Ui::ScopedPlug overlay(_plugScreenFactory);
        co_await PayPrize();
    }
    PlayEffect("reward");
    const QString text =
        Engine::Format("{0} {1} {2}", Translate("FortuneWheel.Win"), sector.Amount(), Translate(sector.unit));
    Ui::ModalManager::Show("Congratulations", text, {{"Ок"}});
}

} // namespace Economy
