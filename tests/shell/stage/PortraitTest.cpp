/*
 * Checks which picture layers a speaker is drawn with, and what the story database finds for a
 * name or a position. Layers bypasses the dialogue: it asks the speaker's drawer for the elements
 * of an emotion, hands them to the renderer and returns the short names of the files. The tests
 * change the player's record or the drawer and call it again, so what one call sets up carries
 * over to the next within a test.
 */
#include "characters/drawers/ExtendedCharacter.h"
#include "characters/renderers/PortraitRenderer.h"
#include "engine/core/Find.h"
#include "story/assets/StoryDB.h"
#include "tests/support/StageTest.h"

namespace {

using namespace Narrex;
using Characters::ExtendedCharacter;

class Portrait : public Tests::StageTest {
protected:
    // An empty episode is enough, because the tests draw the speakers themselves and play no
    // lines.
    Portrait() { Load(R"({"Main": []})"); }

    static Character& Speaker(const QString& name) {
        const auto characters = Character::ActiveCharacters();
        // The outer dereference is unchecked, so the name must be that of an active character.
        return **Engine::FindBy(characters, &Character::Name, name);
    }
    static ExtendedCharacter& Drawer(const QString& name) { return *ExtendedCharacter::Of(Speaker(name)); }

    /// The names of the layers that the speaker's renderer shows, from the bottom up.
    static QString Layers(const QString& name, const QString& emotion) {
        auto& renderer = *Speaker(name).Find<Characters::PortraitRenderer>();
        renderer.Draw(Drawer(name).GetCharacterElements({}, emotion));
        QStringList names;
        for (const QString& file : renderer.Layers()) {
            // Drops the file's extension and the first two parts between dots: a file
            // x.y.0.smile.png gives "0.smile".
            names.append(QFileInfo(file).completeBaseName().section('.', 2));
        }
        return names.join(' ');
    }
};

TEST_F(Portrait, TheHeroWearsWhatTheEpisodeSaysUnlessSomethingTemporaryCoversIt) {
    EXPECT_EQ(Layers("GG", "smile"), "hair_back white 0.smile blush_smile coat hair pearls pin");
    // The body type changes the skin and the number in front of the face, from "white 0.smile" to
    // "brown 1.neutral"; the cloth id 7 turns the coat into the gown.
    Record().currentType = 1;
    Record().currentCloth = 7;
    // Temporary hair stands in for the front and the back layer together, so "hair_back" goes as
    // well.
    Drawer("GG").SetTempHair("wet");
    EXPECT_EQ(Layers("GG", "neutral"), "brown 1.neutral blush gown wet pearls pin");
    // The text "NULL" takes the cover off again. The empty emotion in the next check leaves out
    // the face and gives the plain blush.
    Drawer("GG").SetTempHair("NULL");
    EXPECT_EQ(Layers("GG", ""), "hair_back brown blush gown hair pearls pin");
}

TEST_F(Portrait, AnUnknownLookDrawsNothingAndWarnsOnce) {
    Record().currentCloth = 99;
    Record().currentAccessory = -1;
    // Drawn once here and once more below, to show that repeating the draw does not repeat the
    // warning.
    Layers("GG", "smile");
    EXPECT_EQ(Layers("GG", "smile"), "hair_back white 0.smile blush_smile hair");
    EXPECT_EQ(log.Lines().filter("[CharacterDB]").size(), 1);
}

TEST_F(Portrait, TheHeroOptionFollowsTheBodyTypeRoundItsLists) {
    Record().currentType = 3;
    EXPECT_EQ(Layers("Twin", "smile"), "a smile coat long pearls");
}

TEST_F(Portrait, OnlyTheLegacyRendererShowsOverlays) {
    EXPECT_EQ(Layers("Bob", "sad"), "orange");
    // Adding the element does not say where it belongs; the next call does. Asking for the front
    // layer later moves the scar above the picture instead of showing it twice.
    Drawer("Bob").AddCharacterElement(assets.FindSprite("art/bob/scar"));
    Drawer("Bob").SetDrawElements(true, Data::CharacterElementsIndex::BackLayer);
    EXPECT_EQ(Layers("Bob", "sad"), "scar orange");
    Drawer("Bob").SetDrawElements(true, Data::CharacterElementsIndex::FrontLayer);
    EXPECT_EQ(Layers("Bob", "sad"), "orange scar");

    // The same calls as for Bob, but Ann's renderer leaves the scar out.
    Drawer("Ann").AddCharacterElement(assets.FindSprite("art/bob/scar"));
    Drawer("Ann").SetDrawElements(true, Data::CharacterElementsIndex::FrontLayer);
    EXPECT_EQ(Layers("Ann", "sad"), "magenta sad");
}

TEST_F(Portrait, TheDatabaseFindsDefaultsByPositionAndMediaInAnyCase) {
    const StoryDB& db = Get<StoryDB>();
    ASSERT_EQ(db.GetDefaultCloth().size(), 2);
    // The first default is the cloth with the id 7: place in the list and id are different
    // numbers.
    EXPECT_EQ(db.GetDefaultCloth()[0]->id, 7);
    EXPECT_EQ(db.GetDefaultHair().size(), 1);
    EXPECT_EQ(db.GetMusic("SECOND").name, "second");
    EXPECT_EQ(db.GetDefaultMusic().name, "first");
    EXPECT_EQ(db.GetDefaultBackground(), db.GetBackgroundAssets("Red"));
    EXPECT_EQ(db.GetAliasID("Courage"), 0);
    // Unlike the names of music and backgrounds, an alias has to match in case, and -1 means that
    // there is none.
    EXPECT_EQ(db.GetAliasID("courage"), -1);
    EXPECT_EQ(db.GetCurrentFaseStyleSprite(0).name, "blush");
    EXPECT_EQ(db.GetCurrentAsset(StoryAssetTypes::ROOM), nullptr);
}

} // namespace
