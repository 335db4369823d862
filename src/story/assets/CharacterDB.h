#pragma once

#include "engine/scene/SceneObject.h"
#include "story/assets/StoryCatalogue.h"

#include <set>
#include <span>

namespace Narrex {

/// The hero's looks in one story. It is all that the wardrobe needs of the story's catalogue.
class CharacterDB : public Engine::SceneObject {
public:
    explicit CharacterDB(StoryCatalogue catalogue);

    const Data::StoryID storyID;
    const Data::StoryType storyType;

    /// Empty for a slot that has no list.
    std::span<const StoryAsset> GetListByType(StoryAssetTypes slot) const;
    /// The looks that every player owns, as positions in the slot's list.
    QStringList GetDefaults(StoryAssetTypes slot) const;
    std::vector<const StoryAsset*> GetDefaultAssets(StoryAssetTypes slot) const;
    const StoryAsset* GetAsset(int id, StoryAssetTypes slot) const;
    /// The asset to draw for a saved id. One that the story does not have is empty, and is warned of once.
    const StoryAsset& GetLook(int id, StoryAssetTypes slot) const;

    Engine::Sprite GetCurrentFaseStyleSprite(int id) const;
    Engine::Sprite GetCurrentEmoSprite(int id) const;
    /// For the look in the episode's record, or else the one in the wardrobe's.
    Engine::Sprite GetCurrentFaseStyleSprite(bool episode) const;
    Engine::Sprite GetCurrentEmoSprite(bool episode) const;

protected:
    StoryCatalogue _catalogue;

private:
    void OnDestroyed() override;

    mutable std::set<std::pair<StoryAssetTypes, int>> _warned;
};

} // namespace Narrex
