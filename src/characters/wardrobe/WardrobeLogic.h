#pragma once

#include "characters/wardrobe/AssetLogic.h"
#include "engine/tween/Tween.h"

namespace Narrex {
class WardrodeSaveHandler;
}

namespace Characters {

/// The wardrobe's choices. Opened from a story it edits the open episode, and from the menu the wardrobe's own record.
class WardrobeLogic final : public AssetLogic {
public:
    WardrobeLogic(Narrex::WardrodeSaveHandler& storySaveHandler, const Narrex::CharacterDB& db, bool saveToStory)
        : AssetLogic(db), _storySaveHandler(storySaveHandler), _saveToStory(saveToStory) {}

    void InitializeChoices() override { CurrentChoices = _saveToStory ? EpisodeOutfit() : WardrobeOutfit(); }

    bool IsSlotOpen(Data::StoryAssetTypes slot) const override { return !_saveToStory || AssetLogic::IsSlotOpen(slot); }
    std::vector<int> GetListBySlot(Data::StoryAssetTypes slot) const override;
    void Submit() override;

    /// Spins through outfits, ever more slowly, and rests on one. Ignored while it spins.
    void Randomizere() override;

private:
    void RandomizeOnce();

    Narrex::WardrodeSaveHandler& _storySaveHandler;
    bool _saveToStory;
    Engine::Tween _randomizing;
};

} // namespace Characters
