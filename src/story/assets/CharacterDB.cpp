/*
 * Looks up the hero's looks in one story's catalogue and turns ids from the player's records into
 * sprites. Lookups by id go through GetListByType, so a slot without a list ends as "not found"
 * and not as an error. GetAsset reports a miss as null, while GetLook replaces it with an empty
 * asset that can be used at once.
 */
#include "story/assets/CharacterDB.h"

#include "data/records/Player.h"
#include "engine/core/Enum.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/world/ImageCache.h"

namespace Narrex {
namespace {

using enum StoryAssetTypes;

// GetLook answers this id with the empty asset and no warning.
constexpr int NoLook = -1;

} // namespace

// Members are initialised in the order of their declaration, so storyID and storyType are copied
// before `catalogue` is moved from. _catalogue must stay declared after them.
CharacterDB::CharacterDB(StoryCatalogue catalogue)
    : SceneObject("StoryDB"),
      storyID(catalogue.storyID),
      storyType(catalogue.storyType),
      _catalogue(std::move(catalogue)) {}

std::span<const StoryAsset> CharacterDB::GetListByType(StoryAssetTypes slot) const {
    return _catalogue.lists.contains(slot) ? _catalogue.lists.at(slot) : std::span<const StoryAsset>();
}

QStringList CharacterDB::GetDefaults(StoryAssetTypes slot) const {
    return _catalogue.defaults.value(slot).split(';', Qt::SkipEmptyParts);
}

std::vector<const StoryAsset*> CharacterDB::GetDefaultAssets(StoryAssetTypes slot) const {
    const auto list = GetListByType(slot);
    std::vector<const StoryAsset*> assets;
    for (const QString& text : GetDefaults(slot)) {
        // With three assets in the list, "0;2;9" yields the first and the third, and 9 is dropped.
        // The pointers lead into the catalogue, so they must not outlive this object.
        if (const int position = text.toInt(); position >= 0 && position < std::ssize(list)) {
            assets.push_back(&list[position]);
        }
    }
    return assets;
}

const StoryAsset* CharacterDB::GetAsset(int id, StoryAssetTypes slot) const {
    return Engine::FindBy(GetListByType(slot), &StoryAsset::id, id);
}

const StoryAsset& CharacterDB::GetLook(int id, StoryAssetTypes slot) const {
    static const StoryAsset nothing;
    const StoryAsset* asset = GetAsset(id, slot);
    // The emplace stands last so that a pair is recorded only when a warning is due; for a repeat
    // its `second` is false.
    if (!asset && id != NoLook && !GetListByType(slot).empty() && _warned.emplace(slot, id).second) {
        Engine::Log::Warning("[CharacterDB] The story has no {0} with the id {1}.", Engine::NameOf(slot), id);
    }
    return asset ? *asset : nothing;
}

Engine::Sprite CharacterDB::GetCurrentFaseStyleSprite(int id) const {
    return GetLook(id, FACE_STYLE).Variant("ulybka");
}

Engine::Sprite CharacterDB::GetCurrentEmoSprite(int id) const {
    return GetLook(id, EMO).sprite;
}

// The argument's type picks the overload: `true` means the episode's record, but 1 means the look
// with the id 1.
Engine::Sprite CharacterDB::GetCurrentFaseStyleSprite(bool episode) const {
    return GetCurrentFaseStyleSprite(episode ? Data::Player::EpisodeData().currentFaceStyle
                                             : Data::Player::WardrobeData().WardrobeCurrentFaceStyle);
}

Engine::Sprite CharacterDB::GetCurrentEmoSprite(bool episode) const {
    return GetCurrentEmoSprite(episode ? Data::Player::EpisodeData().currentType
                                       : Data::Player::WardrobeData().WardrobeCurrentType);
}

void CharacterDB::OnDestroyed() {
    Engine::ImageCache::Current().UnloadUnused();
}

} // namespace Narrex
