#pragma once

#include "characters/wardrobe/AssetLogic.h"
#include "data/records/Player.h"
#include "story/assets/CharacterDB.h"

namespace Characters {

/// The creation screen's choices: among the looks that every player owns, for the episode and the wardrobe alike.
class CharacterLogic final : public AssetLogic {
public:
    explicit CharacterLogic(const Narrex::CharacterDB& storyDB) : AssetLogic(storyDB, EpisodeOutfit()) {}

    std::vector<int> GetListBySlot(Data::StoryAssetTypes) const override { return {}; }

    void Submit() override {
        WriteToWardrobe();
        WriteToEpisode();
        Data::Player::SaveData(_db.storyID);
    }
};

} // namespace Characters
