/*
 * Reads the cover list once, at construction, and resolves its picture paths to sprites, so that
 * later lookups need no file. GetCover searches the finished list, which does not change
 * afterwards.
 */
#include "episodes/covers/CoversStorage.h"

#include "engine/content/AssetSet.h"
#include "engine/core/Lists.h"
#include "engine/json/Record.h"

namespace Episodes {
namespace {

// The form a cover has in the JSON file, with paths in place of the sprites that Cover holds.
struct CoverEntry {
    Data::StoryID storyID = Data::StoryID::None;
    QString storyCover;
    std::vector<QString> variablesKey;
    /// Shipped pictures; each is known by the last part of its path.
    std::vector<QString> spriteAsset;
    RECORD_FIELDS(storyID, storyCover, variablesKey, spriteAsset)
};

} // namespace

CoversStorage::CoversStorage() {
    const Engine::AssetSet& shipped = Engine::ShippedAssets();
    for (const auto& entry :
         Engine::FromJson<std::vector<CoverEntry>>(Engine::ReadJsonFile(shipped.File("menu/covers")))) {
        Cover& cover = covers.emplace_back(entry.storyID, shipped.FindSprite(entry.storyCover),
                                           QStringList(entry.variablesKey.begin(), entry.variablesKey.end()));
        for (const QString& path : entry.spriteAsset) {
            const Engine::Sprite icon = shipped.FindSprite(path);
            // Icons are keyed by sprite name alone, so of two paths with the same name the later
            // one replaces the earlier.
            cover.spriteAsset[icon.name] = icon.file;
        }
    }
}

const Cover* CoversStorage::GetCover(Data::StoryID id) const {
    return Engine::FindBy(covers, &Cover::storyID, id);
}

} // namespace Episodes
