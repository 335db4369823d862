/*
 * Works out the price of each class once and answers lookups from that table. Ordinary classes go
 * through CalculatePrice, while the special ones keep their configured amount. Initialize must
 * come before the first GetPrice.
 */
#include "story/choices/EpisodePriceCache.h"

#include "data/gamedata/GameBalance.h"
#include "data/records/Player.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace Narrex {
namespace {

int CalculatePrice(int initialPrice, int totalEpisodes, int episodeNumber, int currentSeason) {
    // Later seasons stay at the double price on which the ramp of the first one ends.
    if (currentSeason >= 1) {
        return 2 * initialPrice;
    }
    // With a single episode the ramp would divide by zero.
    if (totalEpisodes < 2) {
        return initialPrice;
    }
    // With a base of 10 and 5 episodes, episode 2 gives 10 * 2 / 4 + 10 = 15. A discount of 50
    // makes that 7.5, which is rounded to 8.
    const double ramp = std::floor(1.0 * initialPrice * episodeNumber / (totalEpisodes - 1) + initialPrice);
    const double price = std::min(ramp, 2.0 * initialPrice);
    // A half goes to the even neighbour.
    return static_cast<int>(std::nearbyint((1 - Data::Player::PlayerData().discount / 100.0) * price));
}

} // namespace

void EpisodePriceCache::Initialize(int totalEpisodes, int episodeNumber, int currentSeason) {
    // The discount is read while the table is filled, so a change to it later does not move these
    // prices.
    if (!_priceMap.empty()) {
        return;
    }
    const auto ramped = [=](int price) { return CalculatePrice(price, totalEpisodes, episodeNumber, currentSeason); };
    _priceMap = {
        {PriceTypes::FREE, 0},
        {PriceTypes::ECONOMICAL, ramped(_gameBalance.GetChoiceEconomicalCount())},
        {PriceTypes::STANDART, ramped(_gameBalance.GetChoiceStandardCount())},
        {PriceTypes::EXPENSIVE, ramped(_gameBalance.GetChoiceExpensiveCount())},
        {PriceTypes::SPECIAL_ECONOMICAL, _gameBalance.GetSpecialEconomicalCount()},
        {PriceTypes::SPECIAL_STANDART, _gameBalance.GetSpecialStandardCount()},
        {PriceTypes::SPECIAL_EXPENSIVE, _gameBalance.GetSpecialExpensiveCount()},
    };
}

int EpisodePriceCache::GetPrice(PriceTypes type) const {
    if (_priceMap.contains(type)) {
        return _priceMap.at(type);
    }
    // An empty table means that Initialize has not run, since it always fills in entries;
    // otherwise just this class is absent.
    if (_priceMap.empty()) {
        Engine::Log::Warning("[EpisodePriceCache] Accessed before Initialize was called.");
    } else {
        Engine::Log::Warning("[EpisodePriceCache] Price for {0} not calculated.", Engine::NameOf(type));
    }
    return 0;
}

} // namespace Narrex
