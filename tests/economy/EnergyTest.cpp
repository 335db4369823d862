/*
 * Runs the energy refill, the currency counters and the exchange of spare energy for coins against
 * a fake server clock and ads that are ended by hand. A test writes the player record first and
 * then loads the scene or window that works from it. Time is then moved through the driver or the
 * clock, so countdowns and animations can be checked at chosen moments. Results are read from the
 * live record, from its stored copy or from the texts on screen.
 */
#include "economy/counters/CoinsPanel.h"
#include "economy/counters/CurrencyUI.h"
#include "economy/counters/EnergyCheck.h"
#include "economy/energy/EnergyRefill.h"
#include "economy/exchange/CurrencyExchangeService.h"
#include "tests/economy/EconomyTest.h"

namespace Tests {
namespace {

using namespace Economy;
using namespace std::chrono_literals;

class Energy : public EconomyTest {
protected:
    Energy() {
        // One point comes back every ten minutes, up to a cap of five. The stamps, countdowns and
        // spare amounts expected below all follow from these two numbers.
        Get<Data::GameBalance>().SetData({.ENERGY_REFILL_TICKS = 10, .MAX_ENERGY_COUNT = 5});
        EnergyRefill::OnRefillTextUpdate().Subscribe(owner, [this](const QString& text) { countdown.append(text); });
    }

    // The record must be filled in before this call, since the refill reckons from the stored
    // energy and stamp as soon as it starts.
    void StartRefill() {
        LoadScene([](Engine::Scene& scene) { scene.Add<EnergyRefill>(); });
        driver.Step(2);
    }

    QStringList countdown;
};

TEST_F(Energy, RefillsByTheServersClockAndKeepsTheRemainder) {
    // With noon as the server's time, 25 minutes since 11:35 give two points, and the stamp moves
    // by 20 minutes to 11:55, so the next point is five minutes off. Four hours would give far
    // more than the cap, so energy stops at 5 and the stamp becomes the present. Energy already
    // above the cap is not cut down. An empty stamp starts a full interval now. A stamp one hour
    // ahead gives nothing and is kept, leaving 60 + 10 minutes to wait.
    const struct {
        int energy;
        const char* stamp;
        int newEnergy;
        const char* newStamp;
        const char* countdown;
    } cases[] = {
        {1, "2026-03-14T11:35:00Z", 3, "2026-03-14T11:55:00Z", "00:05:00"},
        {2, "2026-03-14T08:00:00Z", 5, "2026-03-14T12:00:00Z", ""},
        {9, "2026-03-14T08:00:00Z", 9, "2026-03-14T12:00:00Z", ""},
        {0, "", 0, "2026-03-14T12:00:00Z", "00:10:00"},
        {0, "2026-03-14T13:00:00Z", 0, "2026-03-14T13:00:00Z", "01:10:00"},
    };
    // The device stands at noon on 17 March and the server 72 hours behind it. A refill that went
    // by the device's clock would leave stamps of 17 March.
    Server().ahead = -72h;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stamp);
        SetClock("2026-03-17T12:00:00");
        Record().energy = row.energy;
        Record().lastEnergyRefillTime = row.stamp;
        countdown.clear();
        StartRefill();
        EXPECT_EQ(Record().energy, row.newEnergy);
        EXPECT_EQ(Record().lastEnergyRefillTime, row.newStamp);
        // When no text was raised, value(0) gives an empty string, which is what the rows at or
        // above the cap expect.
        EXPECT_EQ(countdown.value(0), row.countdown);
    }
}

TEST_F(Energy, OneLoopOutlivesItsSceneAndStoresTheStampWithThePoint) {
    Record().energy = 1;
    StartRefill();
    StartRefill();
    LoadScene();
    countdown.clear();
    driver.Advance(3.5);
    // The text comes once a second, so 3.5 seconds give three. A second loop from the second start
    // would raise more, and a loop tied to its scene would raise none.
    EXPECT_EQ(countdown.size(), 3);

    // The clock jumps ten minutes without any steps, and the next tick of the loop has to notice
    // it. The stamp lands on the ten-minute mark although the clock is by then over four seconds
    // past it.
    clock.Advance(600);
    driver.Advance(1.1);
    EXPECT_EQ(Saved().energy, 2);
    EXPECT_TRUE(Saved().lastEnergyRefillTime.startsWith("2026-03-14T12:10:00"));
}

TEST_F(Energy, NoIntervalRunsNoLoopUnlessTheTestSwitchGivesOne) {
    Record().energy = 1;
    // SetData replaces the whole balance, so the interval set by the fixture is gone and falls
    // back to its default.
    Get<Data::GameBalance>().SetData({.MAX_ENERGY_COUNT = 5});
    StartRefill();
    EXPECT_THAT(countdown, testing::IsEmpty());

    Get<Data::LocalConfigService>().EnergyRefillTest = true;
    StartRefill();
    EXPECT_EQ(countdown.value(0), "00:02:00");
}

TEST_F(Energy, TheCountersCountToTheNewestBalanceAndDropTheTimerAtTheCap) {
    auto& counters = Open<CurrencyUI>();
    Currency().TrySpendCoins(100);
    driver.Advance(0.25);
    // The counter is about halfway from 149 to 49 after a quarter of a second. The next change
    // arrives while it is still counting and must turn it towards 50.
    EXPECT_NEAR(counters.property("coins").toInt(), 99, 5);
    Currency().TryAddCoins(1);
    EnergyRefill::OnRefillTextUpdate().Raise("00:00:01");
    driver.Advance(0.6);
    EXPECT_THAT(pilot.Texts(), testing::ElementsAre("50", "3", "00:00:01"));

    Currency().AddEnergy(2);
    driver.Advance(0.6);
    EXPECT_THAT(pilot.Texts(), testing::ElementsAre("50", "5"));

    // A change made while the counters are inactive must show as soon as they are active again,
    // with no time for counting.
    counters.SetActive(false);
    Currency().TryAddCoins(7);
    counters.SetActive(true);
    EXPECT_TRUE(pilot.Sees("57"));
}

TEST_F(Energy, TheCoinsPanelLetsACoinFlyOffOrDropIn) {
    CoinsPanel::Factory factory(Context());
    CoinsPanel& panel = factory.CreateCoinsPanel("149", Canvas().Container());
    const QQuickItem& coin = panel.Child("flyingCoin");
    EXPECT_EQ(panel.Item().scale(), 0);
    driver.Advance(0.2);
    EXPECT_EQ(panel.Item().scale(), 1);

    Currency().TrySpendCoins(20);
    driver.Advance(0.6);
    EXPECT_TRUE(pilot.Sees("129"));
    // Spending leaves the coin 50 above its place and invisible; earning brings it back to its
    // place, fully opaque.
    EXPECT_EQ(std::pair(coin.y(), coin.opacity()), std::pair(-50.0, 0.0));
    Currency().TryAddCoins(1);
    driver.Advance(0.6);
    EXPECT_EQ(std::pair(coin.y(), coin.opacity()), std::pair(0.0, 1.0));

    Await(panel.SwitchPanel(true));
    EXPECT_EQ(panel.Item().scale(), 0);
}

TEST_F(Energy, ACheckedButtonNeedsTwoPoints) {
    QQuickItem button;
    for (const int energy : {1, 2}) {
        Record().energy = energy;
        Project().Add<EnergyCheck>(button);
        EXPECT_EQ(button.isEnabled(), energy == 2);
    }
}

class Exchange : public Energy {
protected:
    CurrencyExchangeService& Choose(int energy, int chosen) {
        Record().energy = energy;
        auto& exchange = Open<CurrencyExchangeService>();
        // Taking away from an empty choice must leave it at zero. If it went to -1, four taps at
        // energy 8 would choose 3 and be accepted.
        exchange.SubtractEnergy();
        for (int point = 0; point < chosen; ++point) {
            pilot.Tap("@more");
        }
        return exchange;
    }
};

// With a cap of five, energy 8 has three points to spare: choosing 4 is too many, and choosing 3
// leaves no obstacle and brings up the confirm button.
TEST_F(Exchange, TakesOnlyWhatIsAboveTheCap) {
    for (const auto& [energy, chosen, obstacle] : {std::tuple{0, 1, "Exchange.NoCurrency"},
                                                   {5, 1, "Exchange.FreeCurrencyBlocked"},
                                                   {8, 4, "Exchange.ExceededCurrency"},
                                                   {8, 0, "Exchange.EnterAmount"},
                                                   {8, 3, ""}}) {
        EXPECT_EQ(Choose(energy, chosen).Obstacle(), obstacle);
        EXPECT_EQ(pilot.Controls().contains("confirmExchange"), chosen == 3);
    }
}

TEST_F(Exchange, PaysOnceForAnAdThatWasShownAndNotForOneThatFailed) {
    Choose(8, 3);
    pilot.Tap("@confirmExchange");
    Ads().Fail();
    EXPECT_TRUE(Says("Ads.Failure"));
    EXPECT_EQ(Record().energy, 8);

    pilot.Tap("@confirmExchange");
    EXPECT_THAT(pilot.Controls(), testing::IsEmpty());
    // A skipped ad counts as shown here. The second report of the same ad must not pay again: 8 -
    // 3 energy, and 149 + 9 coins at three a point.
    Ads().Skip();
    Ads().Skip();
    EXPECT_TRUE(Says("You exchanged 3"));
    EXPECT_FALSE(pilot.Controls().contains("confirmExchange"));
    EXPECT_EQ(std::pair(Saved().energy, Saved().coins), std::pair(5, 158));
}

TEST_F(Exchange, ChangesNothingWhenTheEnergyWentDuringTheAd) {
    Choose(8, 3);
    pilot.Tap("@confirmExchange");
    // The energy falls to 6 during the ad, which leaves one spare point for a choice of three, so
    // the amount has to be checked again after the ad.
    Currency().UpdateEnergyFromDB(6);
    Ads().Finish();
    EXPECT_TRUE(Shows("that much spare energy"));
    EXPECT_EQ(std::pair(Record().energy, Record().coins), std::pair(6, 149));
}

TEST_F(Exchange, APopUpThatGoesDuringItsAdGivesTheSoundBackAndExchangesNothing) {
    Choose(8, 3);
    pilot.Tap("@confirmExchange");
    EXPECT_EQ(Volume(), 0);
    LoadScene();
    EXPECT_EQ(Volume(), 1);
    // The ad reports its end after the pop-up is gone, and that late answer must not reach the
    // balance.
    Ads().Finish();
    driver.Step(2);
    EXPECT_EQ(std::pair(Record().energy, Record().coins), std::pair(8, 149));
}

} // namespace
} // namespace Tests
