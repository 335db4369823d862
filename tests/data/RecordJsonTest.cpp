/*
 * Fixes how records look when stored and what is accepted when they are read back. Records are
 * built in memory and compared with their full JSON text, or read from literal JSON under strict
 * or lenient rules, where a misfit must end in a JsonError. The binary form is checked by a round
 * trip through a file in the test's folder, together with the reads that must be refused.
 */
#include "data/tools/BinaryIO.h"
#include "engine/files/FileSystem.h"
#include "tests/support/PlayerTest.h"

namespace Tests {
namespace {

using namespace Data;
using Engine::Reading;
using RecordJsonTest = EngineTest;

// Parses the text and converts it in one go, so a test can put the same literal through both
// readings and compare the results.
template <class Record>
Record Read(const char* json, Reading reading) {
    return Engine::FromJson<Record>(Engine::ParseJson(json), reading);
}

// Stored records depend on these keys: a renamed member must not go unnoticed.
TEST_F(RecordJsonTest, TheStoredFormIsFixed) {
    // The modification time is the last member of each record, so this piece also carries the
    // closing brace and ends every expected text below.
    const QString stamp = R"("lastModified":"2026-03-14T12:00:00.0000000Z"})";

    // Members left alone are written too, so the text also pins the defaults: changing the 149
    // coins or the 3 energy fails here.
    PlayerData player;
    player.notifications.push_back({"news", true});
    player.storySlots.push_back({.storyID = StoryID::NT});
    // CreateSlot(2) hands the story's ID on to the slot's info but does not activate the slot:
    // activeSlotIndex stays 0. Enums are stored as numbers, NT as 2 and FakeCompleted as 8, so
    // renumbering them would change the meaning of saved records.
    player.storySlots[0].CreateSlot(2).stiker = StorySticker::FakeCompleted;
    EXPECT_EQ(player.Serialize(),
              R"({"coins":149,"energy":3,"discount":0,"lastEnergyRefillTime":"","lastDailyReward":"",)"
              R"("lastRewardDay":0,"lastSplinAd":"","lastAdRefillTime":"","availableAds":0,)"
              R"("notifications":[{"name":"news","value":true}],"tutorial":false,"currentStory":0,)"
              R"("storySlots":[{"storyID":2,"slots":[{"slotIndex":2,"slotName":"","storyInfo":{"storyID":2,)"
              R"("stiker":8,"currentEpisodeOpening":false,"currentSeason":0,"seasonProgress":0,"variables":[]}}],)"
              R"("activeSlotIndex":0}],)" +
                  stamp);

    StoryData story;
    // Asking for episode 1 also creates episode 0 before it. That one is written with an empty
    // Forks list, because an episode is known only by its place in the array.
    story.ActiveHistory().Episode(0, 1).Forks = {"Остаться"};
    story.OpenCutScene({4, true});
    EXPECT_EQ(story.Serialize(),
              R"({"storyDataSlots":[{"slotIndex":0,"SeasonForks":[{"EpisodesForks":[{"Forks":[]},)"
              R"({"Forks":["Остаться"]}]}]}],"cutScenes":[{"index":4,"like":true}],"finalIDs":[],)"
              R"("purchasedCloth":[],"purchasedHair":[],"purchasedAccessory":[],"purchasedType":[],)"
              R"("purchasedFaceStyle":[],"purchasedItems":[],"purchasedRooms":[],"purchasedForks":[],)"
              R"("SecretScene":false,"ActiveSlot":0,)" +
                  stamp);

    EpisodeData episode;
    episode.characterDatas.push_back({.id = "GG", .characterElementsIndex = CharacterElementsIndex::FrontLayer});
    // Unlike the enums, a variable's type is stored by name, "Narrex.IntegerVariable", and its
    // value as text.
    episode.variables.push_back({"Trust", "2", SerializedVariable::IntegerType});
    EXPECT_EQ(episode.Serialize(),
              R"({"currentSeason":0,"seasonProgress":0,"savedBlock":"","savedCommand":0,"viewID":"",)"
              R"("BackgroundID":"","musicID":"","soundID":"","currentType":0,"currentCloth":0,"currentHair":0,)"
              R"("currentAccessory":0,"currentFaceStyle":0,"element":0,"activeRace":true,"activeCloth":true,)"
              R"("activeHair":true,"activeAccessory":true,"activeFaceStyle":true,"avalibleCloth":[],)"
              R"("avalibleHair":[],"avalibleJewelry":[],"avalibleFaceStyle":[],"avalibleType":[],)"
              R"("episodeFork":{"Forks":[]},"characterDatas":[{"id":"GG","characterName":"","drawElements":0,)"
              R"("characterElementsIndex":6,"activeEmotionAtlas":0,"tempClothRef":"","tempHairRef":"",)"
              R"("tempAccessoryRef":"","tempAccessoryExtRef":"","tempFaceStyleRef":"","isOpened":false}],)"
              R"("variables":[{"name":"Trust","value":"2","type":"Narrex.IntegerVariable"}],"lastVariables":[],)" +
                  stamp);

    EXPECT_EQ(WardrobeData().Serialize(),
              R"({"WardrobeAvalibleCloth":[],"WardrobeAvalibleHair":[],"WardrobeAvalibleAccessory":[],)"
              R"("WardrobeAvalibleType":[],"WardrobeAvalibleFaceStyle":[],"WardrobeCurrentType":0,)"
              R"("WardrobeCurrentCloth":0,"WardrobeCurrentHair":0,"WardrobeCurrentAccessory":0,)"
              R"("WardrobeCurrentFaceStyle":0,)" +
                  stamp);
}

TEST_F(RecordJsonTest, OnlyLenientReadingTakesOtherCasesNamesAndQuotedNumbers) {
    // Two keys fit coins here, and the exactly spelled one, which also comes later, gives 5. The
    // quoted number is converted, the story is found by its name, and the unknown key x is
    // ignored.
    const auto lenient =
        Read<PlayerData>(R"({"Coins":1,"coins":"5","ENERGY":9,"currentStory":"GC","x":[]})", Reading::Lenient);
    EXPECT_EQ(lenient.coins, 5);
    EXPECT_EQ(lenient.energy, 9);
    EXPECT_EQ(lenient.currentStory, StoryID::GC);

    // Strict reading does not take "Coins" for coins, so the default of 149 stays. The story
    // number 77 is kept as it is and written back unchanged, and a null list is accepted, though a
    // null number is not.
    const auto strict = Read<PlayerData>(R"({"Coins":1,"currentStory":77,"storySlots":null})", Reading::Strict);
    EXPECT_EQ(strict.coins, 149);
    EXPECT_EQ(strict.ToJson()["currentStory"], 77);
    EXPECT_THROW(Read<PlayerData>(R"({"currentStory":"GC"})", Reading::Strict), Engine::JsonError);
}

TEST_F(RecordJsonTest, AValueThatDoesNotFitFailsTheRecord) {
    // Among these, 2147483648 is one more than a 32-bit int holds, and must fail rather than wrap
    // round. An object may stand for a list only when its keys are usable places: "a" is no
    // number, and "4000000000" would call for billions of entries.
    for (const char* json :
         {"[]", "null", "7", R"({"coins":"many"})", R"({"coins":null})", R"({"coins":1.5})", R"({"coins":2147483648})",
          R"({"coins":18446744073709551615})", R"({"coins":1e300})", R"({"tutorial":2})", R"({"lastSplinAd":{}})",
          R"({"currentStory":"ZZ"})", R"({"storySlots":"x"})", R"({"storySlots":[4]})", R"({"storySlots":{"a":{}}})",
          R"({"storySlots":{"4000000000":{}}})"}) {
        // Lenient reading is no way round these: it forgives spelling and quotes, not values that
        // cannot be represented. The streamed text tells which case failed.
        EXPECT_THROW(Read<PlayerData>(json, Reading::Strict), Engine::JsonError) << json;
        EXPECT_THROW(Read<PlayerData>(json, Reading::Lenient), Engine::JsonError) << json;
    }
}

TEST_F(RecordJsonTest, AHistoryKeepsItsPlacesWhenTheDatabaseHasDroppedItsEmptyEntries) {
    // Season 0 has come back as null, and the episodes of season 1 as an object whose key "3" is
    // the place. Closing the gaps would move "Stay" to episode 0, which the second check rules
    // out.
    const auto story = Read<StoryData>(
        R"({"storyDataSlots":[{"slotIndex":0,"SeasonForks":[null,{"EpisodesForks":{"3":{"Forks":["Stay"]}}}]}]})",
        Reading::Strict);
    EXPECT_TRUE(story.GotFork(1, 3, "Stay"));
    EXPECT_FALSE(story.GotFork(1, 0, "Stay"));
}

TEST_F(RecordJsonTest, ABinaryFileIsReadOnlyAsTheTypeAskedFor) {
    const QString path = folder.filePath("episode.bin");
    // Nothing has been written yet, so this covers the file that does not exist.
    EXPECT_THROW(BinaryIO::BinaryRead<EpisodeData>(path), Engine::Error);

    EpisodeData episode;
    // Text outside ASCII and a negative number are the values most easily damaged on the way
    // through bytes.
    episode.AddFork("Остаться");
    episode.AddCloth(-1);
    BinaryIO::BinaryWrite(path, episode);
    EXPECT_EQ(BinaryIO::BinaryRead<EpisodeData>(path).ToJson(), episode.ToJson());
    // The file holds an episode, so asking for an int must be refused rather than answered from
    // its first bytes.
    EXPECT_THROW(BinaryIO::BinaryRead<int>(path), Engine::Error);

    // A large file of one repeated byte must end in the same Engine::Error as the other unreadable
    // files.
    Engine::FileSystem().Write(path, QByteArray(1'000'000, '\x81'));
    EXPECT_THROW(BinaryIO::BinaryRead<EpisodeData>(path), Engine::Error);
}

} // namespace
} // namespace Tests
