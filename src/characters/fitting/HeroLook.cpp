/*
 * Turns asset ids, kept by slot, into the layers of the hero's frame. The two outfit builders walk
 * the same slot list, one reading what is worn and the other the wardrobe record. Smile is looked
 * up from the same ids and written over only the face and face style of a frame.
 */
#include "characters/fitting/HeroLook.h"

#include "data/records/Player.h"
#include "story/assets/CharacterDB.h"
#include "story/assets/OutfitSlot.h"

namespace Characters {

using enum Data::StoryAssetTypes;
using Narrex::OutfitSlot;

Outfit EpisodeOutfit() {
    Outfit outfit;
    for (const OutfitSlot& part : OutfitSlot::All()) {
        outfit[part.slot] = part.Worn();
    }
    return outfit;
}

Outfit WardrobeOutfit() {
    Outfit outfit;
    for (const OutfitSlot& part : OutfitSlot::All()) {
        outfit[part.slot] = Data::Player::WardrobeData().*part.wardrobeCurrent;
    }
    return outfit;
}

Narrex::CharacterElements HeroLook(const Narrex::CharacterDB& db, const Outfit& outfit) {
    // The outfit must hold each slot asked for below, as at throws std::out_of_range for a missing
    // one.
    const auto part = [&](Data::StoryAssetTypes slot) -> auto& { return db.GetLook(outfit.at(slot), slot); };
    // The EMO look is fetched with the id of the TYPE slot, so the face follows the body.
    return {.Cloth = part(CLOTH).sprite,
            .Hair = part(HAIR).sprite,
            .HairExtra = part(HAIR).extraSprite,
            .Emotion = db.GetLook(outfit.at(TYPE), EMO).Variant("neutral"),
            .Type = part(TYPE).sprite,
            .Accessory = part(ACCESSORY).sprite,
            .AccessoryExtra = part(ACCESSORY).extraSprite,
            .FaceStyle = part(FACE_STYLE).sprite};
}

Smile Smile::Of(const Narrex::CharacterDB& db, const Outfit& outfit) {
    return {db.GetCurrentEmoSprite(outfit.at(TYPE)), db.GetCurrentFaseStyleSprite(outfit.at(FACE_STYLE))};
}

void Smile::ShowOn(Narrex::CharacterElements& look) const {
    look.Emotion = emo;
    look.FaceStyle = faceStyle;
}

} // namespace Characters
