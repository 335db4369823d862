/*
 * Steps through the assets of one slot at a time and keeps the chosen ids in CurrentChoices.
 * SwitchSlot loads the slot's list, NextChoice and PrevChoice move within it, and Choose stores
 * the id and raises the event. The two Write methods copy the choices to the records.
 */
#include "characters/wardrobe/AssetLogic.h"

#include "characters/wardrobe/UICharacterButton.h"
#include "data/records/Player.h"
#include "story/assets/CharacterDB.h"
#include "story/assets/OutfitSlot.h"

namespace Characters {

using Data::StoryAssetTypes;
using Narrex::OutfitSlot;

void AssetLogic::Initialize() {
    UICharacterButton::OnSlotChange().Subscribe(_owner, [this](StoryAssetTypes slot) { SwitchSlot(slot); });
}

// CurrentChoices must already have an entry for the slot, so InitializeChoices comes first.
// Position reads the slot and the list, so both are set before it. The event is raised even though
// the choice stays the same.
void AssetLogic::SwitchSlot(StoryAssetTypes slotID) {
    _activeSlot = slotID;
    _currentAssets = LoadAssets(slotID);
    _choiceID = Position();
    Choose(slotID, CurrentChoices.at(slotID));
}

int AssetLogic::Position() const {
    const auto found = std::ranges::find(_currentAssets, CurrentChoices.at(_activeSlot), &Narrex::StoryAsset::id);
    return found == _currentAssets.end() ? -1 : static_cast<int>(found - _currentAssets.begin());
}

bool AssetLogic::IsSlotOpen(StoryAssetTypes slot) const {
    return Data::Player::EpisodeData().*OutfitSlot::Of(slot).active;
}

AssetList AssetLogic::LoadAssets(StoryAssetTypes slot) const {
    AssetList assets = _db.GetDefaultAssets(slot);
    for (const int id : GetListBySlot(slot)) {
        if (const Narrex::StoryAsset* asset = _db.GetAsset(id, slot)) {
            // An asset that is both a default and listed appears once.
            Engine::AddOnce(assets, asset);
        }
    }
    return assets;
}

void AssetLogic::Choose(StoryAssetTypes slot, int id) {
    CurrentChoices[slot] = id;
    InvokeOnCharacterSlotChange(slot, id);
}

void AssetLogic::WriteToEpisode() const {
    for (const auto& [slot, id] : CurrentChoices) {
        OutfitSlot::Of(slot).Worn() = id;
    }
}

void AssetLogic::WriteToWardrobe() const {
    for (const auto& [slot, id] : CurrentChoices) {
        Data::Player::WardrobeData().*OutfitSlot::Of(slot).wardrobeCurrent = id;
    }
}

// From -1, forward gives 0 and back gives the last position. With three assets, 2 steps on to 0.
// An empty list gives 0 or -1, and LoadChoice ignores both.
int AssetLogic::GetChoice(bool forward) const {
    const int count = static_cast<int>(_currentAssets.size());
    if (forward) {
        return _choiceID + 1 < count ? _choiceID + 1 : 0;
    }
    return (_choiceID > 0 ? _choiceID : count) - 1;
}

void AssetLogic::LoadChoice(int choiceID) {
    if (choiceID >= 0 && choiceID < std::ssize(_currentAssets)) {
        _choiceID = choiceID;
        Choose(_activeSlot, _currentAssets[_choiceID]->id);
    }
}

} // namespace Characters
