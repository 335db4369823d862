#pragma once

#include "data/records/SaveData.h"
#include "data/records/StorySlots.h"

namespace Data {

/// A message from the developers, and whether it was shown.
struct Notification {
    QString name;
    bool value = false;
    RECORD_FIELDS(name, value)
};

/// The account-wide record of a player.
struct PlayerData : SaveDataOf<PlayerData> {
    static constexpr auto Name = "PlayerData";

    /// The two balances change only through ICurrencyService.
    int coins = 149;
    int energy = 3;
    /// Per cent off the price of paid choices.
    int discount = 0;
    QString lastEnergyRefillTime;
    QString lastDailyReward;
    /// The length of the daily-reward streak.
    int lastRewardDay = 0;
    /// The local date of the last wheel spin that was paid with an ad.
    QString lastSplinAd;
    QString lastAdRefillTime;
    int availableAds = 0;
    std::deque<Notification> notifications;
    bool tutorial = false;
    /// The story that was opened last.
    StoryID currentStory = StoryID::None;
    std::deque<StorySlots> storySlots;
    RECORD_FIELDS(coins, energy, discount, lastEnergyRefillTime, lastDailyReward, lastRewardDay, lastSplinAd,
                  lastAdRefillTime, availableAds, notifications, tutorial, currentStory, storySlots, lastModified)
};

} // namespace Data
