#pragma once

#include "data/records/EpisodeData.h"
#include "data/records/PlayerData.h"
#include "data/records/StoryData.h"
#include "data/records/WardrobeData.h"
#include "engine/async/Future.h"
#include "engine/time/DateTime.h"

#include <memory>

namespace Data {

/// Holds the records in use for the whole run. It loads nothing, and only SaveData and SavePlayerData write.
class Player {
public:
    Player();
    ~Player();
    Q_DISABLE_COPY_MOVE(Player)

    /// Made on first use.
    static Player& Instance();

    /// Null until the login has loaded it.
    std::shared_ptr<Data::PlayerData> playerData;
    /// Null outside a story.
    std::shared_ptr<Data::StoryData> storyData;
    std::shared_ptr<Data::WardrobeData> wardrobeData;
    std::shared_ptr<Data::EpisodeData> episodeData;

    /// The records above; each raises an error when its record is not loaded.
    static Data::PlayerData& PlayerData();
    static Data::StoryData& StoryData();
    static Data::WardrobeData& WardrobeData();
    static Data::EpisodeData& EpisodeData();

    /// Starts the writes of the episode, story and wardrobe records as they are now.
    static void SaveData(StoryID storyID);
    /// Starts the write of the player's record as it is now.
    static Engine::Future<bool> SavePlayerData();
    /// The data key of the open episode.
    static QString EpisodeKey(StoryID storyID);

    /// Whether a choice was taken: in the open episode by its own list, in any other by the active slot's history.
    static bool GotFork(int seasonIndex, int episodeIndex, const QString& forkId);

    /// Added as not shown when it is unknown.
    static Notification& GetValueNotification(const QString& id);
    static void SetValueNotification(const QString& id, bool value) { GetValueNotification(id).value = value; }

    /// Nothing when no readable time is stored.
    static std::optional<Engine::DateTime> GetLastEnergyRefillTime();
    static std::optional<Engine::DateTime> GetLastAdRefillTime();
    static void SetLastEnergyRefillTime(Engine::DateTime time);
    static void SetLastAdRefillTime(Engine::DateTime time);

    /// The active slot's progress. A story without a valid active slot falls back to slot 0, which is made if need be.
    static StoryInfo& GetStoryInfo(StoryID id);
    /// Index and name of each slot.
    static std::vector<std::pair<int, QString>> GetCreatedSlots(StoryID id);
    static std::vector<int> GetCreatedSlotIndices(StoryID id);
    static int GetActiveSlotIndex(StoryID id);
    static StoryInfo& CreateSlot(StoryID id, int index);
    /// As in StorySlots; these do nothing for a story that has no slots.
    static StorySlot* RemoveSlot(StoryID id, int slotIndex);
    static void SetActiveSlot(StoryID id, int slotIndex);
    static void SetSlotName(StoryID id, int slotIndex, const QString& newName);
};

} // namespace Data
