#pragma once

#include "characters/fitting/HeroLook.h"
#include "characters/wardrobe/CharacterElement.h"
#include "engine/async/Event.h"

namespace Characters {

using AssetList = std::vector<const Narrex::StoryAsset*>;

/// Chooses the hero's look slot by slot, by stepping through each slot's assets. Nothing is recorded before Submit.
class AssetLogic {
public:
    virtual ~AssetLogic() = default;

    Outfit CurrentChoices;
    /// Raised with the slot and the id of each asset that is put on.
    Engine::Event<Data::StoryAssetTypes, int> OnCharacterSlotChange;

    /// Between these two it follows the slot buttons.
    void Initialize();
    void Dispose() { _owner.EndAll(); }

    /// A look that is worn but not among the slot's assets stays on until the player steps away from it.
    void SwitchSlot(Data::StoryAssetTypes slotID);
    void NextChoice() { LoadChoice(GetChoice(true)); }
    void PrevChoice() { LoadChoice(GetChoice(false)); }
    /// The position one step on or back among the active slot's assets, wrapping at their ends.
    int GetChoice(bool forward) const;
    /// Puts on the asset at that position, if there is one.
    void LoadChoice(int choiceID);
    void InvokeOnCharacterSlotChange(Data::StoryAssetTypes slot, int id) { OnCharacterSlotChange.Raise(slot, id); }

    Data::StoryAssetTypes ActiveSlot() const { return _activeSlot; }
    const AssetList& CurrentAssets() const { return _currentAssets; }
    /// Where the active slot's choice stands among them, or -1.
    int Position() const;

    Smile GetCurrentEmoSprite() const { return Smile::Of(_db, CurrentChoices); }

    /// Whether the player may change the slot.
    virtual bool IsSlotOpen(Data::StoryAssetTypes slot) const;
    /// The slot's default assets, and then those of GetListBySlot.
    AssetList LoadAssets(Data::StoryAssetTypes slot) const;
    virtual std::vector<int> GetListBySlot(Data::StoryAssetTypes slot) const = 0;
    /// Takes the choices from the record that is being edited.
    virtual void InitializeChoices() = 0;
    virtual void Submit() = 0;
    virtual void Randomizere() = 0;

protected:
    explicit AssetLogic(const Narrex::CharacterDB& db) : _db(db) {}

    void Choose(Data::StoryAssetTypes slot, int id);
    void WriteToEpisode() const;
    void WriteToWardrobe() const;

    const Narrex::CharacterDB& _db;

private:
    Data::StoryAssetTypes _activeSlot = Data::StoryAssetTypes::TYPE;
    AssetList _currentAssets;
    int _choiceID = -1;

protected:
    Engine::Owner _owner;
};

} // namespace Characters
