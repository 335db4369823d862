/*
 * Keeps the choice history of each save slot and the purchases that the slots share. ActiveSlot
 * selects the history that is read or written. Most operations only change memory, and
 * AddStoryForks alone hands the record to the database.
 */
#include "data/records/StoryData.h"

#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"

namespace Data {

void StoryData::OpenCutScene(CutSceneData cutScene) {
    if (auto* seen = Engine::FindBy(cutScenes, &CutSceneData::index, cutScene.index)) {
        seen->like = cutScene.like;
    } else {
        cutScenes.push_back(cutScene);
    }
}

bool StoryData::HasSlot(int slotIndex) const {
    return Engine::FindBy(storyDataSlots, &StoryDataSlot::slotIndex, slotIndex);
}

void StoryData::AddStorySlot(int slotIndex, std::vector<SeasonForks> forks) {
    CreateStorySlot(slotIndex).SeasonForks = std::move(forks);
}

StoryDataSlot& StoryData::CreateStorySlot(int slotIndex) {
    return storyDataSlots.emplace_back(StoryDataSlot{.slotIndex = slotIndex});
}

StoryDataSlot& StoryData::ActiveHistory() {
    auto* history = Engine::FindBy(storyDataSlots, &StoryDataSlot::slotIndex, ActiveSlot);
    return history ? *history : CreateStorySlot(ActiveSlot);
}

// An episode played again replaces its earlier choices. They must be in place before Serialize,
// which takes the text that is written.
void StoryData::AddStoryForks(StoryID storyID, const EpisodeForks& forks, int currentSeason, int seasonProgress) {
    ActiveHistory().Episode(currentSeason, seasonProgress) = forks;
    DBProcessor::SetData(DataKeys::Story(storyID), Serialize());
}

// Unlike ActiveHistory, this look-up adds nothing: a slot without history simply has no forks.
bool StoryData::GotFork(int seasonIndex, int episodeIndex, const QString& forkId) const {
    const auto* history = Engine::FindBy(storyDataSlots, &StoryDataSlot::slotIndex, ActiveSlot);
    return history && history->HasFork(seasonIndex, episodeIndex, forkId);
}

bool StoryData::GotSlotItem(int index, StoryAssetTypes slot) const {
    switch (slot) {
    // UNUSABLE and CHARACTER share the purchasedItems list, so index 7 bought as one counts as
    // bought for the other.
    case StoryAssetTypes::UNUSABLE:
    case StoryAssetTypes::CHARACTER:
        return HasPurchasedItem(index);
    case StoryAssetTypes::TYPE:
        return HasPurchasedType(index);
    case StoryAssetTypes::CLOTH:
        return HasPurchasedCloth(index);
    case StoryAssetTypes::HAIR:
        return HasPurchasedHair(index);
    case StoryAssetTypes::ACCESSORY:
        return HasPurchasedAccessory(index);
    case StoryAssetTypes::ROOM:
        return HasPurchasedRoom(index);
    case StoryAssetTypes::FACE_STYLE:
        return HasPurchasedFaceStyle(index);
    // VARIABLE, CHARACTER_VARIABLE and EMO have no purchase list and end here.
    default:
        return false;
    }
}

void StoryData::AddLogged(std::vector<int>& list, int index, const char* kind) {
    if (Engine::AddOnce(list, index)) {
        Engine::Log::Info("ADDED {0} {1}", kind, index);
    }
}

} // namespace Data
