/*
 * Runs the story commands that give, set, remember, lend and reset parts of a character's look,
 * and compares the drawn frame with the saved records. Steps back and restarts are mixed in,
 * because a change must be undone on the way back, redone on the way forward and still be there
 * when the data is read again. The drawn sprites are read by name, while the records hold indexes
 * for worn parts and names for lent ones.
 */
#include "characters/drawers/ExtendedCharacter.h"
#include "tests/shell/dressing/DressingTest.h"

namespace {

using Data::CharacterData;
using testing::ElementsAre;
using testing::IsEmpty;

using Outfit = Tests::DressingTest;

TEST_F(Outfit, WhatIsGivenIsWornAndKeptInBothRecordsAlsoAfterAStepBack) {
    Run(R"(["GG", "one"], {"command": "AddCloth", "newCloth": 6}, {"command": "AddCloth", "newCloth": 6},
           {"command": "SetAvalibleItem", "type": "HAIR", "index": 1},
           {"command": "SetAvalibleItem", "type": "FACE_STYLE", "index": 1}, ["GG", "two"])");
    EXPECT_EQ(Next(), "two");
    EXPECT_EQ(Back(), "one");

    // The restart makes the checks below read what was stored and not what was still in memory.
    RestartGame();
    EXPECT_EQ(Record().currentCloth, 6);
    EXPECT_EQ(Record().currentHair, 1);
    EXPECT_EQ(Record().currentFaceStyle, 0);
    // The same cloth was given twice, but 6 is listed once.
    EXPECT_THAT(Record().avalibleCloth, ElementsAre(6));
    EXPECT_THAT(Wardrobe().WardrobeAvalibleCloth, ElementsAre(6));
    EXPECT_THAT(Wardrobe().WardrobeAvalibleHair, ElementsAre(1));
    // The gift joins the clothes owned in the wardrobe record, while the outfit worn there stays
    // at 0.
    EXPECT_EQ(Wardrobe().WardrobeCurrentCloth, 0);
}

TEST_F(Outfit, EachStepBackShowsAndSavesTheOutfitOfThatLine) {
    Record().currentCloth = 5;
    // With 7 as the sole listed cloth, the random choice is bound to be the jacket.
    Record().avalibleCloth = {7};
    Run(R"({"command": "SaveCloth"}, ["GG", "knit"], {"command": "SetCloth", "NewCloth": 6}, ["GG", "gown"],
           {"command": "SetRandomCloth"}, ["GG", "jacket"], {"command": "LoadCloth"}, ["GG", "knit"])");
    // The lines are knit, gown, jacket, knit, and the walk starts on the first. It goes to the
    // end, back to the start, forward to jacket, back to gown and forward again, so it ends on
    // jacket.
    for (const char step : std::string(">>><<<>><>")) {
        const QString line = step == '>' ? Next() : Back();
        // Each line is named after the cloth worn while it shows, so the line itself is the
        // expected sprite.
        EXPECT_EQ(FrameOf("GG").Cloth.name, line);
        // The stored record must follow at once, in both directions, and not just when the episode
        // ends.
        EXPECT_EQ(Stored<Data::EpisodeData>("EpisodeData/AB/0/0/0")->currentCloth, Record().currentCloth);
    }
    EXPECT_EQ(Line(), "jacket");
    EXPECT_THAT(Record().avalibleCloth, ElementsAre(7));
}

TEST_F(Outfit, WhatWasRememberedIsStillFoundInALaterScene) {
    Record().currentCloth = 5;
    // The cloth is saved before it changes, but no SaveHair runs, so the later LoadHair finds
    // nothing and the hair ends at 0 instead of 1.
    Run(R"({"command": "SaveCloth"}, {"command": "SetCloth", "NewCloth": 6}, {"command": "SetHair", "NewHair": 1})");
    Line();

    RestartGame();
    Run(R"({"command": "LoadCloth"}, {"command": "LoadHair"})");
    Line();
    EXPECT_EQ(Record().currentCloth, 5);
    EXPECT_EQ(Record().currentHair, 0) << "nothing was remembered";
}

TEST_F(Outfit, ACommandPassedTwiceGoingForwardIsNotUndone) {
    Run(R"({"command": "Label", "key": "top"}, {"command": "SetCloth", "NewCloth": 6},
           {"command": "SetTemporaryHair", "character": "GG", "element": "art/wet"}, ["GG", "again"],
           {"command": "Jump", "targetLabel": "top"})");
    // The jump has led through both commands a second time. Meeting a command again on the way
    // forward must not be taken for a step back over it.
    EXPECT_EQ(Next(), "again");
    EXPECT_EQ(FrameOf("GG").Cloth.name, "gown");
    EXPECT_EQ(FrameOf("GG").Hair.name, "wet");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Outfit, LentPartsAreRecordedAndAStepBackReturnsWhatShowedBefore) {
    Run(R"(["GG", "before"],
           {"command": "SetTemporaryItems", "character": "GG", "tempCloth": "art/cape", "tempHaircut": "art/wet"},
           {"command": "SetTemporaryAcessory", "character": "GG", "element": "art/brooch"},
           {"command": "SetTemporaryAcessoryExtra", "character": "GG"},
           {"command": "SetTempFaceStyle", "character": "GG", "element": {"sprite": "art/rouge"}},
           {"command": "SetTemporaryCloth", "character": "Ann"}, ["GG", "after"],
           {"command": "TempResetCommand", "character": "GG", "resetCloth": true}, ["GG", "dry"])");
    const auto shown = [&] {
        const Narrex::CharacterElements hero = FrameOf("GG");
        return QStringList{hero.Cloth.name,     hero.Hair.name,           hero.HairExtra.name,
                           hero.Accessory.name, hero.AccessoryExtra.name, FrameOf("Ann").Cloth.name};
    };
    // The face style is checked here alone, as the drawn list above leaves it out.
    const auto recorded = [] {
        const CharacterData& hero = CharacterData::GetOrCreate("GG");
        return QStringList{hero.tempClothRef,     hero.tempHairRef,
                           hero.tempAccessoryRef, hero.tempAccessoryExtRef,
                           hero.tempFaceStyleRef, CharacterData::GetOrCreate("Ann").tempClothRef};
    };

    Next();
    // A command without an element lends an empty part: Ann's apron and the hero's pin disappear.
    // The lent hair is a single sprite, so the second hair layer is empty too.
    EXPECT_THAT(shown(), ElementsAre("cape", "wet", "", "brooch", "", ""));
    EXPECT_THAT(recorded(), ElementsAre("cape", "wet", "brooch", "", "rouge", ""));
    Back();
    // The worn hair comes back as temporary hair, and so without its second layer.
    EXPECT_THAT(shown(), ElementsAre("coat", "waves", "", "", "pin", "apron"));
    // A part that showed nothing before the loan is recorded as "none", while the displaced pin
    // and apron come back by name.
    EXPECT_THAT(recorded(), ElementsAre("coat", "waves", "none", "pin", "none", "apron"));
    Next();
    EXPECT_EQ(Next(), "dry");
    // Only the cloth is reset: the worn coat shows again and its reference is emptied, while the
    // wet hair stays lent.
    EXPECT_THAT(shown().first(2), ElementsAre("coat", "wet"));
    EXPECT_THAT(recorded().first(2), ElementsAre("", "wet"));
}

TEST_F(Outfit, OverlaysAndFacesChangeAndASpeakerWithoutAPortraitIsOnlyWarnedOf) {
    Run(R"({"command": "AddCharacterElement", "character": "Ann", "element": "art/pin"},
           {"command": "AddCharacterElement", "character": "Ann", "element": "art/brooch"},
           {"command": "RemoveCharacterElement", "character": "Ann", "element": "art/pin"},
           {"command": "DrawElementsCommand", "character": "Ann", "drawElements": true, "index": "FrontLayer"},
           {"command": "SetEmoAtlas", "character": "Ann", "idAtlas": 1},
           {"command": "SetTemporaryHair", "character": "Author", "element": "art/wet"}, ["Ann", "on"],
           {"command": "DrawElementsCommand", "character": "Ann", "drawElements": false}, ["Ann", "off"])");
    EXPECT_EQ(Line(), "on");
    const Narrex::CharacterElements frame = FrameOf("Ann");
    // Held by reference, so the check after the next line sees the record as it is by then.
    const CharacterData& saved = CharacterData::GetOrCreate("Ann");
    EXPECT_THAT(frame.ElementsList, ElementsAre(testing::Field(&Engine::Sprite::name, "brooch")));
    EXPECT_TRUE(frame.DrawElements);
    EXPECT_TRUE(frame.Emotion.file.contains("tired"));
    EXPECT_EQ(saved.characterElementsIndex, Data::CharacterElementsIndex::FrontLayer);
    EXPECT_EQ(saved.activeEmotionAtlas, 1);
    // Author has no drawer to put hair on. That is logged, and the episode still reaches its next
    // line.
    EXPECT_TRUE(log.Contains("CharacterDrawer is not assigned for temporary Hair"));
    Next();
    EXPECT_EQ(saved.drawElements, Data::DrawElements::NONE);
}

} // namespace
