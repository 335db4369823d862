#pragma once

#include "story/assets/CharacterDB.h"
#include "story/assets/StoryAssets.h"

#include <QVariantMap>

namespace Narrex {

/// A story's whole catalogue: looks, things, stats, sounds and scenery.
class StoryDB : public CharacterDB {
public:
    using CharacterDB::CharacterDB;

    const auto& Music() const { return _catalogue.music; }
    const auto& Ambiance() const { return _catalogue.ambiance; }
    const auto& Sound() const { return _catalogue.sound; }
    const auto& BackgroundAssets() const { return _catalogue.backgroundAssets; }
    const auto& CutSceneAssets() const { return _catalogue.cutSceneAssets; }
    StoryAssetBundle& Bundle() { return _catalogue.bundle; }

    /// What the hero wears in the open episode; null when it is nothing, or the slot is no part of an outfit.
    const StoryAsset* GetCurrentAsset(StoryAssetTypes type) const;
    Engine::Sprite GetCurrentTypeSprite() const { return Worn(StoryAssetTypes::TYPE).sprite; }
    Engine::Sprite GetCurrentClothSprite() const { return Worn(StoryAssetTypes::CLOTH).sprite; }
    Engine::Sprite GetCurrentHairSprite() const { return Worn(StoryAssetTypes::HAIR).sprite; }
    Engine::Sprite GetCurrentHairExtraSprite() const { return Worn(StoryAssetTypes::HAIR).extraSprite; }
    Engine::Sprite GetAccessorySprite() const { return Worn(StoryAssetTypes::ACCESSORY).sprite; }
    Engine::Sprite GetCurrentAccessoryExtraSprite() const { return Worn(StoryAssetTypes::ACCESSORY).extraSprite; }
    Engine::Sprite GetFaceStyleSprite() const { return Worn(StoryAssetTypes::FACE_STYLE).sprite; }

    auto GetDefaultType() const { return GetDefaultAssets(StoryAssetTypes::TYPE); }
    auto GetDefaultCloth() const { return GetDefaultAssets(StoryAssetTypes::CLOTH); }
    auto GetDefaultHair() const { return GetDefaultAssets(StoryAssetTypes::HAIR); }
    Engine::AudioClip GetDefaultMusic() const { return _catalogue.defaultMusic; }
    const BackgroundTemplate* GetDefaultBackground() const { return GetBackgroundAssets(_catalogue.defaultBackground); }

    // These four ignore case.
    const BackgroundTemplate* GetBackgroundAssets(const QString& key) const;
    const CutSceneTemplate* GetCutScene(const QString& key) const;
    Engine::AudioClip GetMusic(const QString& key) const;
    /// An ambience, which is what an episode's saved `soundID` names.
    Engine::AudioClip GetSound(const QString& key) const;

    const std::vector<StoryAsset>& GetAliases() const { return _catalogue.variableAliases; }
    const StoryAsset* GetVariableAlias(const QString& key) const;
    const StoryAsset* GetCharacterAlias(const QString& key) const;
    bool GotAlias(const QString& key) const { return GetVariableAlias(key); }
    bool GotCharacterAlias(const QString& key) const { return GetCharacterAlias(key); }
    /// The variable alias's position, or -1.
    int GetAliasID(const QString& key) const;

    /// The files of the stats' icons by their keys, for rich text.
    QVariantMap StatIcons() const;

    /// Pointers into the asset's list do not survive this.
    void DeleteStoryAsset(const StoryAsset& asset);

private:
    const StoryAsset& Worn(StoryAssetTypes slot) const;
};

} // namespace Narrex
