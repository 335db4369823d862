/*
 * Tests the currency rules against a fake server, starting from a new player's 149 coins and 3
 * energy. Each spend or gain changes the balance in memory, tells the subscribers and starts a
 * write; the tests compare those announcements with the server and the local file. The balance
 * changes before the write ends, which is what keeps overlapping spends apart.
 */
#include "data/currency/ConnectivityAwareCurrencyService.h"
#include "tests/data/FakeServerTest.h"

namespace Tests {
namespace {

using namespace Data;
using testing::ElementsAre;
using testing::IsEmpty;

class CurrencyTest : public FakeServerTest {
protected:
    CurrencyTest() {
        currency.SetPlayerData(std::make_shared<PlayerData>());
        const auto note = [this](const char* balance) {
            // Copies the name's pointer, because the inner function outlives this call; the string
            // literals passed in last as long as the program.
            return
                [=, this](int now, int before) { changes << Engine::Format("{0} {1} to {2}", balance, before, now); };
        };
        currency.OnCoinChange().Subscribe(owner, note("coins"));
        currency.OnEnergyChange().Subscribe(owner, note("energy"));
    }

    QStringList changes;
};

TEST_F(CurrencyTest, NothingChangesForAnAmountBelowOneOrAboveTheBalance) {
    // An amount below one counts as done and changes nothing, while one above the balance is
    // refused: 150 of 149 coins, 4 of 3 energy.
    EXPECT_TRUE(Await(currency.TrySpendCoins(-5)));
    EXPECT_TRUE(Await(currency.TryAddCoins(-5)));
    EXPECT_TRUE(currency.TrySpendCoinsInstant(0));
    Await(currency.AddEnergy(0));
    EXPECT_FALSE(Await(currency.TrySpendCoins(150)));
    EXPECT_FALSE(currency.TrySpendCoinsInstant(150));
    EXPECT_FALSE(Await(currency.TrySpendEnergy(4)));
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_FALSE(DBProcessor::HasPendingWrites());
    EXPECT_THAT(server.writesLanded, IsEmpty());
}

TEST_F(CurrencyTest, OverlappingSpendsCannotTakeTheSameCoins) {
    const auto first = currency.TrySpendCoins(100);
    // The first spend has left 49 coins although its write is still under way, so 100 are refused
    // and 49 are granted.
    EXPECT_FALSE(currency.TrySpendCoinsInstant(100));
    EXPECT_TRUE(currency.TrySpendCoinsInstant(49));
    EXPECT_TRUE(Await(currency.TrySpendEnergy(3)));
    // The result can be read without waiting, because the energy write awaited above was started
    // later.
    EXPECT_TRUE(first.Result());
    EXPECT_THAT(changes, ElementsAre("coins 149 to 49", "coins 49 to 0", "energy 3 to 0"));
    EXPECT_EQ(OnServer("ann/PlayerData", "coins"), 0);
    EXPECT_EQ(OnServer("ann/PlayerData", "energy"), 0);
}

TEST_F(CurrencyTest, TwoQuickSpendsAgreeEverywhereWhenTheFirstWriteFails) {
    server.failingWrites = 1;
    currency.TrySpendCoins(10);
    currency.TrySpendCoinsInstant(20);
    driver.Advance(3);
    EXPECT_EQ(currency.Coins(), 119);
    EXPECT_EQ(OnServer("ann/PlayerData", "coins"), 119);
    EXPECT_EQ(InFile("ann/PlayerData", "coins"), 119);
}

TEST_F(CurrencyTest, ASpendStandsWhenTheServerNeverTakesIt) {
    // Four failures outlast the write and its retries. The player keeps the purchase all the same,
    // and the next read gives 140.
    server.failingWrites = 4;
    EXPECT_TRUE(Await(currency.TrySpendCoins(9)));
    EXPECT_TRUE(log.Contains("[Player] Failed to save PlayerData after coin change"));
    EXPECT_EQ(Await(DBProcessor::GetData<PlayerData>("PlayerData")).data->coins, 140);
}

TEST_F(CurrencyTest, GainsStopAtTheLargestBalance) {
    constexpr int Largest = 2147483647;
    currency.TryAddCoins(Largest);
    // Energy starts at 3, so this gain would end one above the largest int; both balances stop at
    // the limit instead of overflowing.
    Await(currency.AddEnergy(Largest - 2));
    EXPECT_EQ(OnServer("ann/PlayerData", "coins"), Largest);
    EXPECT_EQ(OnServer("ann/PlayerData", "energy"), Largest);
}

TEST_F(CurrencyTest, APushedBalanceIsAnnouncedAndKeptLocallyButNotSentBack) {
    // Equals the present balance, so it is no change: nothing is announced and no file is written.
    currency.UpdateCoinsFromDB(149);
    EXPECT_EQ(InFile("ann/PlayerData", "coins"), nullptr);
    currency.UpdateCoinsFromDB(200);
    currency.UpdateEnergyFromDB(1);
    driver.Advance(1);
    EXPECT_THAT(changes, ElementsAre("coins 149 to 200", "energy 3 to 1"));
    EXPECT_EQ(InFile("ann/PlayerData", "coins"), 200);
    // The local copy gets a new time stamp even though the change came from the server.
    EXPECT_NE(InFile("ann/PlayerData", "lastModified"), Engine::Json(PlayerData().lastModified));
    EXPECT_THAT(server.writesLanded, IsEmpty());
}

TEST_F(CurrencyTest, ForcedOfflineModeRefusesOnlyCoinGains) {
    ConnectivityManager connectivity;
    ConnectivityAwareCurrencyService guarded(currency, connectivity);
    EXPECT_TRUE(Await(guarded.TryAddCoins(1)));

    connectivity.ForceOfflineMode = true;
    EXPECT_FALSE(Await(guarded.TryAddCoins(5)));
    EXPECT_TRUE(Await(guarded.TrySpendCoins(5)));
    Await(guarded.AddEnergy(1));
    // The refused gain of 5 leaves no entry: coins go from 149 to 150 before the mode is forced,
    // then to 145.
    EXPECT_THAT(changes, ElementsAre("coins 149 to 150", "coins 150 to 145", "energy 3 to 4"));
}

} // namespace
} // namespace Tests
