/*
 * Reads the characters of a story and builds the live objects from them. Describe ties the JSON
 * keys to the fields, OnRead then declares the names that the rest of the story may refer to and
 * settles the drawer, and Instantiate assembles the character from the finished spec. OnRead has
 * to come before Instantiate, because MakeDrawer does not know DrawerKind::Auto and would give
 * such a character the plain drawer.
 */
#include "characters/cast/Cast.h"

#include "characters/drawers/ExtendedHero.h"
#include "story/dialog/SayDialog.h"
#include "story/format/StoryFormat.h"

// Lets a set of faces be written in two ways, both of which end as a list of sprites.
template <>
struct Narrex::FieldKind<Characters::EmoAtlas> {
    static QString Name() { return "a folder of faces, or a list of their paths"; }
    // A string is replaced by the paths found under it, so "faces/a" is looked up as "faces/a/". A
    // folder without faces throws here, while an empty list written out by hand passes this check.
    static void Read(const Engine::Json& json, Characters::EmoAtlas& atlas, StoryReader& reader) {
        Engine::Json paths = json;
        if (json.is_string()) {
            paths = reader.Story().Assets.Paths(json.get<QString>() + '/');
            if (paths.empty()) {
                throw Engine::Error("the folder {0} has no faces: add them or correct the path", Engine::ToText(json));
            }
        }
        FieldKind<std::vector<Engine::Sprite>>::Read(paths, atlas.emotions, reader);
    }
};

namespace Characters {

using Narrex::CharacterType;

// The quoted keys are the file format: a story that uses a key stops matching if it is renamed
// here, though the C++ field can change freely. Each temporary part takes two keys, one for what
// may be worn and one for what is worn at first.
void CharacterSpec::Describe(Narrex::Fields& fields) {
    fields.Required("name", name, "What commands and saves call the character. The hero is \"GG\".");
    fields.Optional("nameText", nameText, "The name on the plate, or its key; by default the name itself.");
    fields.Optional("characterType", characterType, "MAIN is the hero, NPS anyone else, AUTOR the narrator.");
    fields.Optional("portraits", portraits, "Bodies; the first is the usual one.");
    fields.Optional("profileSprite", profileSprite);
    fields.Optional("emotions", emotions, "Faces, named by their emotions.");
    fields.Optional("emotionAtlases", emotionAtlases, "Several sets of faces; the hero has one for each body.");

    fields.Optional("tempClothSprites", cloth.choices, "What the story may put on the character.");
    fields.Optional("tempHairSprites", hair.choices);
    fields.Optional("tempAcessorySprites", accessory.choices);
    fields.Optional("tempAcessoryExtraSprites", accessoryExtra.choices);
    fields.Optional("tempFaceStyleAssets", faceStyle.choices);
    fields.Optional("temporaryClothSprite", cloth.current, "What the character wears at first.");
    fields.Optional("temporaryHairSprite", hair.current);
    fields.Optional("temporaryAcessorySprite", accessory.current);
    fields.Optional("temporaryAcessoryExtraSprite", accessoryExtra.current);
    fields.Optional("temporaryFaceStyleAsset", faceStyle.current);

    fields.Optional("drawer", drawer);
    fields.Optional("optionHairSprites", optionHairSprites, "For ExtendedHeroOption: the hair of each body.");
    fields.Optional("renderer", renderer, "Legacy shows overlays, but no face style and no extra accessory.");
    fields.Optional("characterElements", characterElements, "The overlays at first.");
    fields.Optional("drawCharacterElements", drawCharacterElements);
    fields.Optional("elementsInFront", elementsInFront);
    fields.Optional("layerOrders", layerOrders, "For Composite: the layers from the bottom up.");
    fields.Optional("targetAlpha", targetAlpha, "Below 1 for a ghost.");
}

void CharacterSpec::OnRead(Narrex::StoryReader& reader) {
    // Asked before the name is declared below, or every character would clash with itself.
    if (reader.Story().IsDeclared("character", name)) {
        reader.Problem("there are two characters named \"{0}\": give one another name", name);
    }
    reader.Declare("character", name);
    // A character named "GG" gets the dialog "GG.Dialog".
    reader.Declare("dialog", name + ".Dialog");
    reader.CheckText(nameText.value_or(QString()));

    // A copy, so that adding the single set below does not alter the spec. Faces from both fields
    // are declared, each under its character's name: "smile" of "GG" becomes "GG.smile".
    std::vector<EmoAtlas> atlases = emotionAtlases;
    atlases.push_back(emotions);
    for (const EmoAtlas& atlas : atlases) {
        for (const Engine::Sprite& face : atlas.emotions) {
            reader.Declare("emotion", name + '.' + face.name);
        }
    }
    // The hero is tested first and so gets a drawer even without portraits. Anyone else without
    // portraits gets none, and a drawer that the story names is left as it is.
    if (drawer == DrawerKind::Auto) {
        drawer = characterType == CharacterType::MAIN ? DrawerKind::ExtendedHero
                 : portraits.empty()                  ? DrawerKind::NoDrawer
                                                      : DrawerKind::ExtendedCharacter;
    }
}

// Changes nothing in the spec. Every character gets a dialog box, but one with NoDrawer has
// neither drawer nor renderer, so ExtendedCharacter::Of returns null for it.
std::unique_ptr<Narrex::Character> CharacterSpec::Instantiate(const Narrex::StoryDB& storyDB,
                                                              Engine::Camera& camera) const {
    auto character = std::make_unique<Narrex::Character>(name);
    // Only a missing text falls back to the name; one that is given but empty stays empty.
    character->NameText = nameText.value_or(name);
    character->characterType = characterType;
    character->Portraits = portraits;
    character->ProfileSprite = profileSprite;
    character->setSayDialog = &character->Add<Narrex::SayDialog>(characterType, storyDB);
    if (drawer != DrawerKind::NoDrawer) {
        // The drawer is built from a reference to the character, which stays on the heap at the
        // same address when the pointer is returned.
        character->CharacterDrawer = MakeDrawer(*character, storyDB);
        character->setSayDialog->CharacterDialogElements = &character->Attach(MakeRenderer(camera));
    }
    return character;
}

// Call it only for a drawer kind that is settled and not NoDrawer, since the last branch takes
// whatever is left. The shared fields are copied after the branches, so they reach all three
// classes alike.
std::unique_ptr<ExtendedCharacter> CharacterSpec::MakeDrawer(const Narrex::Character& character,
                                                             const Narrex::StoryDB& storyDB) const {
    std::unique_ptr<ExtendedCharacter> made;
    if (drawer == DrawerKind::ExtendedHeroOption) {
        auto hero = std::make_unique<ExtendedHeroOption>(character, storyDB);
        // Set while the pointer still has the derived type; after the move, only the base class is
        // visible.
        hero->optionHairSprites = optionHairSprites;
        made = std::move(hero);
    } else if (drawer == DrawerKind::ExtendedHero) {
        made = std::make_unique<ExtendedHero>(character, storyDB);
    } else {
        made = std::make_unique<ExtendedCharacter>(character);
    }
    made->Emotions = emotions;
    made->EmotionAtlases = emotionAtlases;
    made->TempCloth = cloth;
    made->TempHair = hair;
    made->TempAcessory = accessory;
    made->TempAcessoryExtra = accessoryExtra;
    made->TempFaceStyle = faceStyle;
    made->characterElements = characterElements;
    using enum Data::CharacterElementsIndex;
    // The layer is set even when the overlays are switched off.
    made->SetDrawElements(drawCharacterElements, elementsInFront ? FrontLayer : BackLayer);
    return made;
}

// Legacy takes no layer order, so layerOrders has an effect only on Composite.
std::unique_ptr<PortraitRenderer> CharacterSpec::MakeRenderer(Engine::Camera& camera) const {
    const bool isHero = characterType == CharacterType::MAIN;
    if (renderer == RendererKind::Legacy) {
        return std::make_unique<LegacyCharacterDialogElements>(isHero, targetAlpha, camera);
    }
    auto composite = std::make_unique<CompositeCharacterDialogElements>(isHero, targetAlpha, camera);
    // Without a list, the renderer keeps its own order. An empty list counts as given and replaces
    // that order.
    composite->layerOrders = layerOrders.value_or(composite->layerOrders);
    return composite;
}

void AddCastFormat(Narrex::StoryFormat& format) {
    format.AddStorySection<Cast>("characters", "Everyone who speaks, the narrator included.");
}

} // namespace Characters
