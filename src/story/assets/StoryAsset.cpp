/*
 * Maps the named fields of a story asset to its members, completes the asset after reading, and
 * picks a sprite or a bundle's asset on request. OnRead works on the values that Describe has
 * bound, so it needs them filled in first.
 */
#include "story/assets/StoryAsset.h"

#include "engine/core/Find.h"
#include "story/format/FieldKinds.h"

namespace Narrex {

// Falls back to the main sprite both when the key is missing and when its entry holds an empty
// sprite.
Engine::Sprite StoryAsset::Variant(const QString& variantKey) const {
    const auto variant = spriteVariability.find(variantKey);
    return variant != spriteVariability.end() && variant->second ? variant->second : sprite;
}

// The quoted names are what story data is matched by, so renaming one changes the format, while
// renaming a member does not.
void StoryAsset::Describe(Fields& fields) {
    fields.Optional("id", id, "What saves know it by. It must not change, nor repeat within its list.");
    fields.Optional("name", name, "What commands call it; by default the name of its sprite.");
    fields.Optional("slot", slot, "For a bundle: the kind of choice that offers it.");
    fields.Optional("key", key, "The key of its label; for an alias, the variable's or character's name.");
    fields.Optional("sprite", sprite, "Its picture, or a stat's icon.");
    fields.Optional("extraSprite", extraSprite, "The second layer of hair or of an accessory.");
    fields.Optional("spriteVariability", spriteVariability, "A face style's pictures by emotion.");
    fields.Optional("price", price);
    fields.Optional("color", color, "The colour class of hair.");
    fields.Optional("condition", condition, "Whether a choice offers it only when a value is high enough.");
    fields.Optional("conditionKey", conditionKey, "The name of that value.");
    fields.Optional("requiredQuantity", requiredQuantity, "The least that it must be.");
    fields.Optional("textDescription", textDescription);
    fields.Optional("textAdditionalDescription", textAdditionalDescription);
    fields.Optional("lastStatKey", lastStatKey);
}

void StoryAsset::OnRead(StoryReader& reader) {
    // A given name wins; an asset without one whose sprite is named "braid" is itself called
    // "braid".
    name = name.isEmpty() ? sprite.name : name;
    for (const QString& text : {key, textDescription, textAdditionalDescription}) {
        reader.CheckText(text);
    }
}

// Null when nothing in the bundle has this slot. Otherwise the pointer leads into storyAssets and
// holds only while that list is unchanged.
const StoryAsset* StoryAssetBundle::GetBundleAsset(StoryAssetTypes type) const {
    return Engine::FindBy(storyAssets, &StoryAsset::slot, type);
}

} // namespace Narrex
