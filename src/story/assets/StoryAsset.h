#pragma once

#include "data/records/StoryAssetTypes.h"
#include "data/records/StoryID.h"
#include "engine/content/Sprite.h"
#include "story/choices/PriceTypes.h"

#include <map>
#include <vector>

namespace Narrex {

class Fields;
class StoryReader;

using Data::StoryAssetTypes;

enum class HairColorTypes { Light, Dark, Red };

constexpr auto EnumNames(HairColorTypes) {
    return std::array{"Light", "Dark", "Red"};
}

/// One catalogued item of a story: a look, a room, a thing, or the face of a stat.
struct StoryAsset {
    /// What commands call it. Unless the story says otherwise, it is the name of its sprite.
    QString name;
    /// The story in whose catalogue it stands.
    Data::StoryID storyID{};
    StoryAssetTypes slot{};
    HairColorTypes color{};
    /// Unique within its slot; the saved records store it.
    int id = 0;
    /// The key of its label; for an alias, the name of the variable or character.
    QString key;
    QString lastStatKey;
    /// When set, a choice offers it only once the value named by `conditionKey` reaches `requiredQuantity`.
    bool condition = false;
    QString conditionKey;
    int requiredQuantity = 0;
    QString textDescription;
    QString textAdditionalDescription;
    Engine::Sprite sprite;
    std::map<QString, Engine::Sprite> spriteVariability;
    /// The second layer of hair or of an accessory.
    Engine::Sprite extraSprite;
    PriceTypes price = PriceTypes::FREE;

    void Describe(Fields& fields);
    void OnRead(StoryReader& reader);

    /// The variant of that key, or else the main picture.
    Engine::Sprite Variant(const QString& variantKey) const;
};

/// What a choice screen offers as "all of these at once", one entry for each slot.
struct StoryAssetBundle {
    std::vector<StoryAsset> storyAssets;

    const StoryAsset* GetBundleAsset(StoryAssetTypes type) const;
};

} // namespace Narrex
