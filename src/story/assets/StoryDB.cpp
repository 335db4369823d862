/*
 * Answers questions about the catalogue by worn item, by name or by key. A miss comes back as
 * null, -1 or an empty clip, so callers can ask without checking first. Alias pointers lead into
 * the catalogue's own vector and hold only while it is unchanged.
 */
#include "story/assets/StoryDB.h"

#include "engine/core/Find.h"
#include "story/assets/OutfitSlot.h"

namespace Narrex {
namespace {

using enum StoryAssetTypes;

int WornId(StoryAssetTypes slot) {
    const OutfitSlot* part = OutfitSlot::Find(slot);
    return part ? part->Worn() : -1;
}

} // namespace

const StoryAsset* StoryDB::GetCurrentAsset(StoryAssetTypes type) const {
    const int id = WornId(type);
    // The -1 covers both an empty slot and a slot outside the outfit, and is caught before it can
    // be looked up as an id.
    return id == -1 ? nullptr : GetAsset(id, type);
}

const StoryAsset& StoryDB::Worn(StoryAssetTypes slot) const {
    return GetLook(WornId(slot), slot);
}

const BackgroundTemplate* StoryDB::GetBackgroundAssets(const QString& key) const {
    return Engine::FindNamed(BackgroundAssets(), key, Qt::CaseInsensitive);
}

const CutSceneTemplate* StoryDB::GetCutScene(const QString& key) const {
    return Engine::FindNamed(CutSceneAssets(), key, Qt::CaseInsensitive);
}

Engine::AudioClip StoryDB::GetMusic(const QString& key) const {
    return Engine::OrEmpty(Engine::FindNamed(Music(), key, Qt::CaseInsensitive));
}

Engine::AudioClip StoryDB::GetSound(const QString& key) const {
    return Engine::OrEmpty(Engine::FindNamed(Ambiance(), key, Qt::CaseInsensitive));
}

const StoryAsset* StoryDB::GetVariableAlias(const QString& key) const {
    return Engine::FindBy(GetAliases(), &StoryAsset::key, key);
}

const StoryAsset* StoryDB::GetCharacterAlias(const QString& key) const {
    return Engine::FindBy(_catalogue.characterAliases, &StoryAsset::key, key);
}

int StoryDB::GetAliasID(const QString& key) const {
    const StoryAsset* alias = GetVariableAlias(key);
    // The pointer lies inside the vector, so its distance from the start is the position: the
    // third alias gives 2.
    return alias ? static_cast<int>(alias - GetAliases().data()) : -1;
}

QVariantMap StoryDB::StatIcons() const {
    QVariantMap icons;
    for (const StoryAsset& alias : GetAliases()) {
        // Inserting replaces, so of two aliases with one key the later icon stays.
        icons.insert(alias.key, alias.sprite.file);
    }
    return icons;
}

void StoryDB::DeleteStoryAsset(const StoryAsset& asset) {
    // Asking contains first keeps operator[] from adding an empty list for an unlisted slot.
    if (asset.slot != EMO && _catalogue.lists.contains(asset.slot)) {
        // The id is copied because the asset may itself stand in this list, and erasing moves
        // other entries over it while the comparison is still running.
        std::erase_if(_catalogue.lists[asset.slot],
                      [id = asset.id](const StoryAsset& listed) { return listed.id == id; });
    }
}

} // namespace Narrex
