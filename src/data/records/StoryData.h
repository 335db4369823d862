#pragma once

#include "data/records/ChoiceHistory.h"
#include "data/records/SaveData.h"
#include "data/records/StoryAssetTypes.h"
#include "data/records/StoryID.h"

#include <deque>

namespace Data {

struct CutSceneData {
    int index = 0;
    bool like = false;
    RECORD_FIELDS(index, like)
};

/// What all save slots of a story share: their choices, the cut scenes seen, the endings rewarded and what was bought.
struct StoryData : SaveDataOf<StoryData> {
    static constexpr auto Name = "StoryData";

    std::deque<StoryDataSlot> storyDataSlots;
    std::deque<CutSceneData> cutScenes;
    std::vector<int> finalIDs;
    std::vector<int> purchasedCloth;
    std::vector<int> purchasedHair;
    std::vector<int> purchasedAccessory;
    std::vector<int> purchasedType;
    std::vector<int> purchasedFaceStyle;
    std::vector<int> purchasedItems;
    std::vector<int> purchasedRooms;
    std::vector<int> purchasedForks;
    bool SecretScene = false;
    /// The save slot whose history AddStoryForks and GotFork use.
    int ActiveSlot = 0;
    RECORD_FIELDS(storyDataSlots, cutScenes, finalIDs, purchasedCloth, purchasedHair, purchasedAccessory, purchasedType,
                  purchasedFaceStyle, purchasedItems, purchasedRooms, purchasedForks, SecretScene, ActiveSlot,
                  lastModified)

    /// Adds the cut scene, or takes over its `like`.
    void OpenCutScene(CutSceneData cutScene);

    bool HasSlot(int slotIndex) const;
    /// These two do not look for an entry that exists.
    void AddStorySlot(int slotIndex, std::vector<SeasonForks> forks);
    StoryDataSlot& CreateStorySlot(int slotIndex);
    /// The active slot's history, which is made when it has none yet.
    StoryDataSlot& ActiveHistory();
    /// Stores a finished episode's choices. Unlike the other operations, it also starts the write of this record.
    void AddStoryForks(StoryID storyID, const EpisodeForks& forks, int currentSeason, int seasonProgress);
    bool GotFork(int seasonIndex, int episodeIndex, const QString& forkId) const;

    /// Whether the asset of that kind was bought.
    bool GotSlotItem(int index, StoryAssetTypes slot) const;
    bool HasPurchasedItem(int index) const { return Engine::Contains(purchasedItems, index); }
    bool HasPurchasedRoom(int index) const { return Engine::Contains(purchasedRooms, index); }
    bool HasPurchasedCloth(int index) const { return Engine::Contains(purchasedCloth, index); }
    bool HasPurchasedHair(int index) const { return Engine::Contains(purchasedHair, index); }
    bool HasPurchasedAccessory(int index) const { return Engine::Contains(purchasedAccessory, index); }
    bool HasPurchasedType(int index) const { return Engine::Contains(purchasedType, index); }
    bool HasPurchasedFaceStyle(int index) const { return Engine::Contains(purchasedFaceStyle, index); }
    bool HasPurchasedFork(int index) const { return Engine::Contains(purchasedForks, index); }
    bool HasFinalID(int index) const { return Engine::Contains(finalIDs, index); }

    void BuyItem(int index) { AddLogged(purchasedItems, index, "ITEM"); }
    void BuyRoom(int index) { AddLogged(purchasedRooms, index, "ROOM"); }
    void BuyCloth(int index) { AddLogged(purchasedCloth, index, "CLOTH"); }
    void BuyHair(int index) { AddLogged(purchasedHair, index, "HAIR"); }
    void BuyAccessory(int index) { AddLogged(purchasedAccessory, index, "ACCESSORY"); }
    void BuyType(int index) { AddLogged(purchasedType, index, "TYPE"); }
    void BuyFaceStyle(int index) { AddLogged(purchasedFaceStyle, index, "FACE STYLE"); }
    void BuyFork(StoryID, int index) { AddLogged(purchasedForks, index, "COMMAND"); }
    void AddFinalID(int index) { AddLogged(finalIDs, index, "FINAL ID"); }

private:
    static void AddLogged(std::vector<int>& list, int index, const char* kind);
};

} // namespace Data
