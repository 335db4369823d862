/*
 * Checks what an episode costs by its place in the season, the player's discount and the rounding,
 * and what the cache answers when a price was never worked out.
 */
#include "story/choices/EpisodePriceCache.h"
#include "tests/support/PlayerTest.h"

namespace {

using Narrex::PriceTypes;
using Prices = Tests::PlayerTest;

TEST_F(Prices, RiseOverTheFirstSeasonAndTakeTheDiscount) {
    // Over ten episodes the price climbs from the base to twice the base: episode 4, counted from
    // 0, adds 10 * 4 / 9 and gives 14, and episode 30 stays at 20. Halves round to the even
    // number: 14 less 25% is 10.5 and gives 10, 7.5 gives 8, and 34.5 gives 34.
    const struct {
        int base, episodes, episode, season, discount, price;
    } cases[] = {
        {10, 10, 0, 0, 0, 10},  {10, 10, 4, 0, 0, 14},  {10, 10, 9, 0, 0, 20},  {10, 10, 30, 0, 0, 20},
        {10, 10, 0, 1, 50, 20}, {10, 1, 0, 0, 50, 10},  {10, 10, 4, 0, 25, 10}, {15, 10, 0, 0, 50, 8},
        {46, 10, 0, 0, 25, 34}, {10, 10, 4, 0, 100, 0},
    };
    for (const auto& row : cases) {
        Data::GameBalance balance;
        balance.SetData({.COICE_STANDART_COUNT = row.base, .SPECIAL_STANDART_COUNT = row.base});
        Data::Player::PlayerData().discount = row.discount;
        Narrex::EpisodePriceCache prices(balance);
        prices.Initialize(row.episodes, row.episode, row.season);
        // A second call has to leave the prices of the first as they are.
        prices.Initialize(2, 1, 5);
        EXPECT_EQ(prices.GetPrice(PriceTypes::STANDART), row.price) << "row " << &row - cases;
        EXPECT_EQ(prices.GetPrice(PriceTypes::SPECIAL_STANDART), row.base);
    }
}

TEST_F(Prices, AMissingPriceIsNothingWithAWarning) {
    Narrex::EpisodePriceCache prices(Project().Context().Resolve<Data::GameBalance>());
    EXPECT_EQ(prices.GetPrice(PriceTypes::EXPENSIVE), 0);
    EXPECT_TRUE(log.Contains("Accessed before Initialize"));
    prices.Initialize(3, 0, 0);
    EXPECT_EQ(prices.GetPrice(PriceTypes::BUNDLE), 0);
    EXPECT_TRUE(log.Contains("Price for BUNDLE not calculated."));
}

} // namespace
