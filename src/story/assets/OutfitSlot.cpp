/*
 * Ties each part of the hero's outfit to the record members that hold it, in a constant table of
 * member pointers, so that callers can treat all parts alike. Find and Of pick a row by its kind;
 * Worn and Give then apply the row's pointers to the player's records.
 */
#include "story/assets/OutfitSlot.h"

#include "data/records/Player.h"
#include "engine/core/Enum.h"
#include "engine/core/Find.h"

namespace Narrex {
namespace {

using enum Data::StoryAssetTypes;
using Episode = Data::EpisodeData;
using Story = Data::StoryData;
using Wardrobe = Data::WardrobeData;

// Values follow the order of OutfitSlot's fields. Within a row their types all differ, so a mix-up
// there does not compile, but a member of another part, such as currentHair in the CLOTH row,
// would.
constexpr OutfitSlot Slots[] = {
    {TYPE, "Type", &Episode::currentType, &Episode::avalibleType, &Episode::activeRace, &Wardrobe::WardrobeCurrentType,
     &Wardrobe::WardrobeAvalibleType, &Story::BuyType},
    {CLOTH, "Cloth", &Episode::currentCloth, &Episode::avalibleCloth, &Episode::activeCloth,
     &Wardrobe::WardrobeCurrentCloth, &Wardrobe::WardrobeAvalibleCloth, &Story::BuyCloth},
    {HAIR, "Hair", &Episode::currentHair, &Episode::avalibleHair, &Episode::activeHair, &Wardrobe::WardrobeCurrentHair,
     &Wardrobe::WardrobeAvalibleHair, &Story::BuyHair},
    {ACCESSORY, "Accessory", &Episode::currentAccessory, &Episode::avalibleJewelry, &Episode::activeAccessory,
     &Wardrobe::WardrobeCurrentAccessory, &Wardrobe::WardrobeAvalibleAccessory, &Story::BuyAccessory},
    {FACE_STYLE, "FaceStyle", &Episode::currentFaceStyle, &Episode::avalibleFaceStyle, &Episode::activeFaceStyle,
     &Wardrobe::WardrobeCurrentFaceStyle, &Wardrobe::WardrobeAvalibleFaceStyle, &Story::BuyFaceStyle},
};

} // namespace

std::span<const OutfitSlot> OutfitSlot::All() {
    return Slots;
}

const OutfitSlot* OutfitSlot::Find(Data::StoryAssetTypes slot) {
    return Engine::FindBy(Slots, &OutfitSlot::slot, slot);
}

const OutfitSlot& OutfitSlot::Of(Data::StoryAssetTypes slot) {
    if (const OutfitSlot* found = Find(slot)) {
        return *found;
    }
    throw Engine::Error("Unsupported type: {0}", Engine::NameOf(slot));
}

// A reference into the record itself, so assigning to it changes what the hero wears, as Give
// does.
int& OutfitSlot::Worn() const {
    return Data::Player::EpisodeData().*current;
}

// With 4 worn and available, Give(7) leaves 7 worn and both 4 and 7 available. It neither calls
// `buy` nor changes what the wardrobe's record has on.
void OutfitSlot::Give(int id) const {
    Worn() = id;
    Engine::AddOnce(Data::Player::EpisodeData().*available, id);
    Engine::AddOnce(Data::Player::WardrobeData().*wardrobeAvailable, id);
}

} // namespace Narrex
