#pragma once

#include "characters/wardrobe/AssetLogic.h"
#include "data/records/Player.h"
#include "story/assets/StoryDB.h"

namespace Characters {

/// The creation screen's choices: among the looks that every player owns, for the episode and the wardrobe alike.
class CharacterLogic final : public AssetLogic {
public:
    explicit CharacterLogic(const Narrex::StoryDB& storyDB) : AssetLogic(storyDB), _storyDB(storyDB) {}

    /// Raised with true once the choices have become the episode's look.
    Engine::Event<bool> OnCharacterRedraw;

    void InitializeChoices() override { CurrentChoices = EpisodeOutfit(); }
    std::vector<int> GetListBySlot(Data::StoryAssetTypes) const override { return {}; }
    void Randomizere() override { throw Engine::Error("The creation screen has no randomizer."); }

    void Submit() override {
        WriteToWardrobe();
        WriteToEpisode();
        Data::Player::SaveData(_db.storyID);
        OnCharacterRedraw.Raise(true);
    }

    // What the episode's record has, which before Submit need not be what is chosen.
    Engine::Sprite GetCurrentTypeSprite() const { return _storyDB.GetCurrentTypeSprite(); }
    Engine::Sprite GetCurrentClothSprite() const { return _storyDB.GetCurrentClothSprite(); }
    Engine::Sprite GetCurrentHairSprite() const { return _storyDB.GetCurrentHairSprite(); }
    Engine::Sprite GetAccessorySprite() const { return _storyDB.GetAccessorySprite(); }

private:
    const Narrex::StoryDB& _storyDB;
};

} // namespace Characters
