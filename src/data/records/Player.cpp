/*
 * Gives the game access to the loaded records of the player, story, wardrobe and episode, and
 * writes them to the database. The records hang on one shared instance and must be loaded before
 * use, as the accessors throw otherwise. Save slots live in the player record, while the episode's
 * database key is built from the active slot, so the two depend on each other. Changes stay in
 * memory until they are saved: SaveData writes the story, wardrobe and episode, and SavePlayerData
 * the player record with its slots.
 */
#include "data/records/Player.h"

#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "engine/core/Runtime.h"

#include <QFile>

namespace Data {
namespace {

using Engine::DateTime;

template <class Record>
Record& Loaded(const std::shared_ptr<Record>& record) {
    if (!record) {
        throw Engine::Error("Player.{0} is not loaded.", Record::Name);
    }
    return *record;
}

StorySlots* FindSlots(StoryID id) {
    return Engine::FindBy(Player::PlayerData().storySlots, &StorySlots::storyID, id);
}

// Adds an entry for an unknown story, so it serves only the calls that may create a slot. Lookups
// and edits use FindSlots and leave the player record without a new entry.
StorySlots& SlotsOf(StoryID id) {
    StorySlots* found = FindSlots(id);
    return found ? *found : Player::PlayerData().storySlots.emplace_back(StorySlots{.storyID = id});
}

} // namespace

Player::Player() {
    Engine::Log::Info("player created");
}

Player::~Player() {
    QFile::remove(Engine::Runtime::Current().DataFolder() + "/RemoteConfigCache.json");
}

Player& Player::Instance() {
    return Engine::AppState<Player>();
}

PlayerData& Player::PlayerData() {
    return Loaded(Instance().playerData);
}

StoryData& Player::StoryData() {
    return Loaded(Instance().storyData);
}

WardrobeData& Player::WardrobeData() {
    return Loaded(Instance().wardrobeData);
}

EpisodeData& Player::EpisodeData() {
    return Loaded(Instance().episodeData);
}

// The caller must pass the story to which the loaded records belong, as the id is used only to
// build the keys. Save before switching slots, or the episode is written under the newly active
// slot.
void Player::SaveData(StoryID storyID) {
    DBProcessor::SetData(EpisodeKey(storyID), EpisodeData().Serialize());
    DBProcessor::SetData(DataKeys::Story(storyID), StoryData().Serialize());
    DBProcessor::SetData(DataKeys::Wardrobe(storyID), WardrobeData().Serialize());
}

Engine::Future<bool> Player::SavePlayerData() {
    return DBProcessor::SetData(DataKeys::Player(), PlayerData().Serialize());
}

QString Player::EpisodeKey(StoryID storyID) {
    const auto& episode = EpisodeData();
    // Slot 1, season 0, episode 2 gives "EpisodeData/<story>/1/0/2". The story and wardrobe keys
    // have no slot in them, so all slots of a story share those two records.
    return DataKeys::Episode(storyID, GetActiveSlotIndex(storyID), episode.currentSeason, episode.seasonProgress);
}

bool Player::GotFork(int seasonIndex, int episodeIndex, const QString& forkId) {
    const auto& episode = EpisodeData();
    // Choices of the open episode are looked up in its own record, those of any other episode in
    // the story's history.
    if (seasonIndex == episode.currentSeason && episodeIndex == episode.seasonProgress) {
        return episode.episodeFork.HasFork(forkId);
    }
    return StoryData().GotFork(seasonIndex, episodeIndex, forkId);
}

Notification& Player::GetValueNotification(const QString& id) {
    auto& notifications = PlayerData().notifications;
    auto* found = Engine::FindBy(notifications, &Notification::name, id);
    // Asking for an unknown name adds a notification with default values, so even a read can
    // change the player record.
    return found ? *found : notifications.emplace_back(Notification{.name = id});
}

std::optional<DateTime> Player::GetLastEnergyRefillTime() {
    return DateTime::Parse(PlayerData().lastEnergyRefillTime);
}

std::optional<DateTime> Player::GetLastAdRefillTime() {
    return DateTime::Parse(PlayerData().lastAdRefillTime);
}

void Player::SetLastEnergyRefillTime(DateTime time) {
    PlayerData().lastEnergyRefillTime = time.ToUtc().Format(DateTime::UtcSeconds);
}

void Player::SetLastAdRefillTime(DateTime time) {
    PlayerData().lastAdRefillTime = time.ToUtc().Format(DateTime::UtcSeconds);
}

StoryInfo& Player::GetStoryInfo(StoryID id) {
    StorySlots& story = SlotsOf(id);
    // An active index that points to no slot falls back to 0: with index 2 and no slot 2, slot 0
    // becomes active. CreateSlot also runs when the slot exists, so this relies on it to return
    // the existing record.
    if (!story.ActiveSlot()) {
        story.activeSlotIndex = 0;
    }
    return story.CreateSlot(story.activeSlotIndex);
}

std::vector<std::pair<int, QString>> Player::GetCreatedSlots(StoryID id) {
    // Built as a copy, so the caller can remove or rename slots while going through the result.
    std::vector<std::pair<int, QString>> created;
    if (const StorySlots* story = FindSlots(id)) {
        for (const StorySlot& slot : story->slots) {
            created.emplace_back(slot.slotIndex, slot.slotName);
        }
    }
    return created;
}

std::vector<int> Player::GetCreatedSlotIndices(StoryID id) {
    std::vector<int> indices;
    for (const auto& slot : GetCreatedSlots(id)) {
        indices.push_back(slot.first);
    }
    return indices;
}

int Player::GetActiveSlotIndex(StoryID id) {
    const StorySlots* story = FindSlots(id);
    // A story without an entry counts as being on slot 0, which is also the index that
    // GetStoryInfo falls back to.
    return story ? story->activeSlotIndex : 0;
}

StoryInfo& Player::CreateSlot(StoryID id, int index) {
    return SlotsOf(id).CreateSlot(index);
}

StorySlot* Player::RemoveSlot(StoryID id, int slotIndex) {
    StorySlots* story = FindSlots(id);
    return story ? story->RemoveSlot(slotIndex) : nullptr;
}

void Player::SetActiveSlot(StoryID id, int slotIndex) {
    if (StorySlots* story = FindSlots(id)) {
        story->SetActiveSlot(slotIndex);
    }
}

void Player::SetSlotName(StoryID id, int slotIndex, const QString& newName) {
    if (StorySlots* story = FindSlots(id)) {
        story->SetSlotName(slotIndex, newName);
    }
}

} // namespace Data
