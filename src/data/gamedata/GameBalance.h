#pragma once

#include "engine/json/RecordFields.h"

namespace Data {

/// The balance document. A key that it lacks reads as 0.
struct GameBalanceDto {
    int CURRENCY_START_COIN = 0;
    int CURRENCY_START_ENERGY = 0;
    /// Hours between refills of the ad allowance.
    double AD_NEXT_WATCH = 0;
    int MAX_ADS = 0;
    int AD_REWARD_COUNT = 0;
    /// Minutes for one point of energy.
    int ENERGY_REFILL_TICKS = 0;
    int MAX_ENERGY_COUNT = 0;
    /// Days for each step of the daily reward.
    int DAILY_REWARD_COUNT = 0;
    int DAILY_MISSED_DAY = 0;
    /// Coins for finishing a season.
    int FINAL_SEASON_COUNT = 0;
    int COICE_ECONOMICAL_COUNT = 0;
    int COICE_STANDART_COUNT = 0;
    int COICE_EXPENSIVE_COUNT = 0;
    int SPECIAL_ECONOMICAL_COUNT = 0;
    int SPECIAL_STANDART_COUNT = 0;
    int SPECIAL_EXPENSIVE_COUNT = 0;
    RECORD_FIELDS(CURRENCY_START_COIN, CURRENCY_START_ENERGY, AD_NEXT_WATCH, MAX_ADS, AD_REWARD_COUNT,
                  ENERGY_REFILL_TICKS, MAX_ENERGY_COUNT, DAILY_REWARD_COUNT, DAILY_MISSED_DAY, FINAL_SEASON_COUNT,
                  COICE_ECONOMICAL_COUNT, COICE_STANDART_COUNT, COICE_EXPENSIVE_COUNT, SPECIAL_ECONOMICAL_COUNT,
                  SPECIAL_STANDART_COUNT, SPECIAL_EXPENSIVE_COUNT)
};

/// The balance in force; every value is 0 until the login has loaded it.
class GameBalance {
public:
    void SetData(const GameBalanceDto& gameBalance) { _balanceData = gameBalance; }

    int GetCurrencyStartCoin() const { return _balanceData.CURRENCY_START_COIN; }
    int GetCurrencyStartEnergy() const { return _balanceData.CURRENCY_START_ENERGY; }
    double GetAdNextWatch() const { return _balanceData.AD_NEXT_WATCH; }
    int GetMaxAds() const { return _balanceData.MAX_ADS; }
    int GetAdRewardCount() const { return _balanceData.AD_REWARD_COUNT; }
    int GetEnergyRefillTicks() const { return _balanceData.ENERGY_REFILL_TICKS; }
    int GetMaxEnergyCount() const { return _balanceData.MAX_ENERGY_COUNT; }
    int GetDailyRewardCount() const { return _balanceData.DAILY_REWARD_COUNT; }
    int GetDailyMissedDay() const { return _balanceData.DAILY_MISSED_DAY; }
    int GetFinalSeasonCount() const { return _balanceData.FINAL_SEASON_COUNT; }
    int GetChoiceEconomicalCount() const { return _balanceData.COICE_ECONOMICAL_COUNT; }
    int GetChoiceStandardCount() const { return _balanceData.COICE_STANDART_COUNT; }
    int GetChoiceExpensiveCount() const { return _balanceData.COICE_EXPENSIVE_COUNT; }
    int GetSpecialEconomicalCount() const { return _balanceData.SPECIAL_ECONOMICAL_COUNT; }
    int GetSpecialStandardCount() const { return _balanceData.SPECIAL_STANDART_COUNT; }
    int GetSpecialExpensiveCount() const { return _balanceData.SPECIAL_EXPENSIVE_COUNT; }

private:
    GameBalanceDto _balanceData;
};

} // namespace Data
