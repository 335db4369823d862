#pragma once

#include "story/choices/PriceTypes.h"

#include <map>

namespace Data {
class GameBalance;
}

namespace Narrex {

/// The prices of paid choices, fixed when the episode starts. The ordinary ones rise over the first season to twice
/// their base.
class EpisodePriceCache {
public:
    explicit EpisodePriceCache(Data::GameBalance& gameBalance) : _gameBalance(gameBalance) {}

    /// Episodes and seasons count from 0. Only the first call has any effect.
    void Initialize(int totalEpisodes, int episodeNumber, int currentSeason);
    /// 0, with a warning, for a class that has no price.
    int GetPrice(PriceTypes type) const;

private:
    Data::GameBalance& _gameBalance;
    std::map<PriceTypes, int> _priceMap;
};

} // namespace Narrex
