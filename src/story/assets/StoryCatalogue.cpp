/*
 * Turns the catalogue section of a story into lists of assets, fills in what the author left out
 * and reports entries that clash. Describe ties the JSON fields to members, and OnRead works on
 * the values once they are in place. Both walk the same table of slots, so a slot's list, its
 * defaults and its checks stay together. The order in OnRead matters: assets are stamped and
 * defaults completed before a list is checked, and the check across lists needs an entry for each
 * slot to exist.
 */
#include "story/assets/StoryCatalogue.h"

#include "engine/core/Find.h"
#include "engine/core/Lists.h"
#include "story/format/FieldKinds.h"

#include <set>

namespace Narrex {

/// A template that needs nothing but its name may be written as that name alone.
template <OneOf<BackgroundTemplate, CutSceneTemplate> T>
struct NameOrFields {
    static QString Name() { return "a name or an object"; }
    static void Read(const Engine::Json& json, T& value, StoryReader& reader) {
        // A bare "Park" is wrapped as an object whose "name" is "Park", so both spellings go
        // through the same Describe and OnRead.
        reader.ReadObject(json.is_string() ? Engine::Json::object({{"name", json}}) : json,
                          [&](Fields& fields) { value.Describe(fields); });
        value.OnRead(reader);
    }
    // A throwaway value is described, since only the fields matter here and not their contents.
    static void Nested(Fields& fields) { T().Describe(fields); }
};

template <>
struct FieldKind<BackgroundTemplate> : NameOrFields<BackgroundTemplate> {};
template <>
struct FieldKind<CutSceneTemplate> : NameOrFields<CutSceneTemplate> {};

namespace {

using enum StoryAssetTypes;

struct AssetList {
    StoryAssetTypes slot;
    const char* name;
    const char* help;
    /// Only the parts of an outfit have defaults.
    const char* defaultsName = nullptr;
};

// One row for each slot with a list of its own. Describe, OnRead and CheckOffers loop over these
// rows, so a new row is read, stamped and checked without further code.
constexpr AssetList AssetLists[] = {
    {TYPE, "typeAssets", "The hero's bodies.", "defaultType"},
    {CLOTH, "clothAssets", "The hero's clothes.", "defaultCloth"},
    {HAIR, "hairAssets", "The hero's hair styles.", "defaultHair"},
    {ACCESSORY, "accessoryAssets", "The hero's accessories.", "defaultAssessory"},
    {FACE_STYLE, "faceStyleAssets", "The hero's make-up.", "defaultFaceStyle"},
    {EMO, "emoAssets", "The face that the wardrobe shows, by the body's id."},
    {UNUSABLE, "unusableAssets", "Things to find or to choose."},
    {ROOM, "roomAssets", "Rooms to choose."},
    {CHARACTER, "characterAssets", "Characters to choose."},
};

void Assign(std::vector<StoryAsset>& assets, Data::StoryID storyID, StoryAssetTypes slot) {
    for (StoryAsset& asset : assets) {
        asset.storyID = storyID;
        asset.slot = slot;
    }
}

void CheckList(const AssetList& list, const std::vector<StoryAsset>& assets, const QString& defaults,
               StoryReader& reader) {
    std::set<int> ids;
    for (const StoryAsset& asset : assets) {
        // Inserting an id that is already there fails, so the ids 1, 2, 1 give one report, at the
        // third entry.
        if (!ids.insert(asset.id).second) {
            reader.Problem("{0} has the id {1} twice: give each entry an \"id\" of its own", list.name, asset.id);
        }
    }
    for (const QString& text : defaults.split(';', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        // toUInt returns 0 for text it cannot read, so without isNumber a word would pass as
        // position 0. With three entries "0;2" is accepted, while 3 and -1 are reported. Rows
        // without defaults bring an empty string and skip this loop.
        if (text.toUInt(&isNumber) >= assets.size() || !isNumber) {
            reader.Problem("{0} has \"{1}\": list positions in {2}, counted from 0", list.defaultsName, text,
                           list.name);
        }
    }
}

void CheckOffers(const StoryCatalogue& catalogue, StoryReader& reader) {
    // at() throws for a slot without an entry. The loop in OnRead has created them all by now,
    // even for lists that the story omits.
    for (const StoryAsset& look : catalogue.lists.at(CHARACTER)) {
        if (Engine::FindBy(catalogue.lists.at(UNUSABLE), &StoryAsset::id, look.id)) {
            reader.Problem(
                "unusableAssets and characterAssets both have the id {0}: buying one would buy the other, so "
                "change one id",
                look.id);
        }
    }
    for (const AssetList& list : AssetLists) {
        if (Engine::FindBy(catalogue.lists.at(list.slot), &StoryAsset::price, PriceTypes::BUNDLE)) {
            reader.Problem("{0} has an entry with the price BUNDLE: move it to bundleAssets", list.name);
        }
    }
}

} // namespace

void StoryCatalogue::Describe(Fields& fields) {
    fields.Required("storyID", storyID);
    fields.Optional("storyType", storyType);
    for (const AssetList& list : AssetLists) {
        fields.Optional(list.name, lists[list.slot], list.help);
        if (list.defaultsName) {
            fields.Optional(list.defaultsName, defaults[list.slot],
                            "The positions in that list which every player owns, as in \"0;2\"; by default the first.");
        }
    }
    fields.Optional("bundleAssets", bundle.storyAssets, "What a choice screen offers as \"all of these\".");
    fields.Optional("variableAliases", variableAliases, "The variables that the reader sees as stats.");
    fields.Optional("characterAliases", characterAliases, "The relationships that the reader is told of.");
    fields.Optional("music", music);
    fields.Optional("ambiance", ambiance);
    fields.Optional("sound", sound);
    fields.Optional("defaultMusic", defaultMusic, "What an episode begins with; by default the first.");
    fields.Optional("backgroundAssets", backgroundAssets);
    fields.Optional("defaultBackground", defaultBackground, "What an episode begins before; by default the first.");
    fields.Optional("cutSceneAssets", cutSceneAssets);
}

void StoryCatalogue::OnRead(StoryReader& reader) {
    for (const AssetList& list : AssetLists) {
        std::vector<StoryAsset>& assets = lists[list.slot];
        Assign(assets, storyID, list.slot);
        // Position 0 exists only in a list that has entries. For an empty list the defaults stay
        // empty, or CheckList would report the "0".
        if (list.defaultsName && !assets.empty() && defaults[list.slot].isEmpty()) {
            defaults[list.slot] = "0";
        }
        CheckList(list, assets, defaults.value(list.slot), reader);
    }
    CheckOffers(*this, reader);
    // The slot is left as it is, because a bundle mixes slots and GetBundleAsset asks for one by
    // its slot. The price is overwritten, whatever the story says.
    for (StoryAsset& asset : bundle.storyAssets) {
        asset.storyID = storyID;
        asset.price = PriceTypes::BUNDLE;
    }
    // Aliases have no row in AssetLists, so the loop above does not stamp them.
    Assign(variableAliases, storyID, VARIABLE);
    Assign(characterAliases, storyID, CHARACTER_VARIABLE);

    // With the music A and B and no default, A is taken. A default outside the list is reported
    // but kept.
    if (!defaultMusic && !music.empty()) {
        defaultMusic = music.front();
    } else if (defaultMusic && !Engine::Contains(music, defaultMusic)) {
        reader.Problem("add the default music \"{0}\" to \"music\"", defaultMusic.name);
    }
    // Only a name that the author wrote needs checking; the fallback comes from the list itself.
    if (!defaultBackground.isEmpty()) {
        reader.ExpectDeclared("background", defaultBackground);
    } else if (!backgroundAssets.empty()) {
        defaultBackground = backgroundAssets.front().name;
    }

    // Every story scene has these.
    reader.Declare("camera", "Main Camera");
    // Each view is declared under two names, such as "NPC" and "Background.NPC", eight in all. The
    // kind "view" is the one that ViewRef uses in the camera commands.
    for (const QString view : {"AUTHOR", "GG", "NPC", "START"}) {
        reader.Declare("view", view);
        reader.Declare("view", "Background." + view);
    }
}

} // namespace Narrex
