/*
 * Drives the player's records through the static Player calls and the records' own methods, and
 * checks what each call adds, replaces or leaves alone. Most tests look at the live records
 * directly. Those about saving go through Stored, or through SignIn, to see what was really
 * written. Several take a reference or an address first and compare it later, so they also fix
 * that records stay in place while others come and go.
 */
#include "tests/support/PlayerTest.h"

namespace Tests {
namespace {

using namespace Data;
using testing::ElementsAre;
using testing::ThrowsMessage;

TEST_F(PlayerTest, SaveDataStoresTheRecordsAsTheyWereAtTheCallAndSurvivesAnExit) {
    Player::CreateSlot(StoryID::AB, 3);
    Player::SetActiveSlot(StoryID::AB, 3);
    Player::EpisodeData().currentSeason = 1;
    Player::EpisodeData().AddAccessory(4);
    Player::StoryData().BuyRoom(2);
    Player::WardrobeData().AddCloth(7);
    // Accessory 5 is added after this call and before the restart. The stored list holding only 4
    // shows that the write took the contents at the call, not whatever the record held later.
    Player::SaveData(StoryID::AB);
    Player::EpisodeData().AddAccessory(5);
    Restart();
    SignIn();

    const auto episode = Stored<EpisodeData>("EpisodeData/AB/3/1/0");
    ASSERT_TRUE(episode);
    EXPECT_THAT(episode->avalibleJewelry, ElementsAre(4));
    EXPECT_EQ(episode->currentAccessory, 4);
    EXPECT_EQ(episode->lastModified, "2026-03-14T12:00:00.0000000Z");
    // Room 2 is bought but cloth 2 is not: the number alone does not identify an item, its asset
    // type counts too.
    EXPECT_TRUE(Player::StoryData().GotSlotItem(2, StoryAssetTypes::ROOM));
    EXPECT_FALSE(Player::StoryData().GotSlotItem(2, StoryAssetTypes::CLOTH));
    EXPECT_THAT(Player::WardrobeData().WardrobeAvalibleCloth, ElementsAre(7));
    // Adding a cloth to the wardrobe does not put it on, whereas AddAccessory(4) above also made 4
    // the current accessory.
    EXPECT_EQ(Player::WardrobeData().WardrobeCurrentCloth, 0);
}

TEST_F(PlayerTest, ChoicesComeFromTheOpenEpisodeOrElseFromTheActiveSlotsHistory) {
    StoryData& story = Player::StoryData();
    story.ActiveSlot = 1;
    story.AddStoryForks(StoryID::AB, {{"Old"}}, 2, 3);
    // A second set of choices for the same season and episode replaces the first, so "Stay" is
    // found and "Old" is gone.
    story.AddStoryForks(StoryID::AB, {{"Stay"}}, 2, 3);
    story.AddStoryForks(StoryID::AB, {{"Earlier run"}}, 0, 0);
    // The open episode is season 0, episode 0. Its own choices answer for that place and hide
    // "Earlier run", which the history holds for the same place.
    Player::EpisodeData().AddFork("Now");

    EXPECT_TRUE(Player::GotFork(2, 3, "Stay"));
    EXPECT_FALSE(Player::GotFork(2, 3, "Old"));
    EXPECT_TRUE(Player::GotFork(0, 0, "Now"));
    EXPECT_FALSE(Player::GotFork(0, 0, "Earlier run"));
    // The neighbours of episode 3, a season past the end and negative numbers must all give false
    // rather than reach outside the history.
    for (const auto& [season, episode] : {std::pair(2, 2), {2, 4}, {3, 3}, {-1, 3}, {2, -1}}) {
        EXPECT_FALSE(Player::GotFork(season, episode, "Stay"));
    }
    // Nothing here calls SaveData, so the calls above must have stored the history themselves.
    EXPECT_TRUE(Stored<StoryData>("StoryData/AB")->GotFork(2, 3, "Stay"));
    story.ActiveSlot = 0;
    EXPECT_FALSE(Player::GotFork(2, 3, "Stay"));
}

TEST_F(PlayerTest, AStoryAlwaysHasAnActiveSlotWhenAsked) {
    // Slot 3 is created but not made active, so its progress of 2 must not show: GetStoryInfo
    // makes slot 0 and answers with its progress of 0.
    Player::CreateSlot(StoryID::NT, 3).seasonProgress = 2;
    EXPECT_EQ(Player::GetStoryInfo(StoryID::NT).seasonProgress, 0);
    EXPECT_EQ(Player::GetStoryInfo(StoryID::NT).storyID, StoryID::NT);
    EXPECT_EQ(Player::GetStoryInfo(StoryID::NT).stiker, StorySticker::None);

    // No slot 4 exists. Asking again settles on slot 0, and the list stays 3, 0 in order of
    // creation, so no further slot is made.
    Player::PlayerData().storySlots.front().activeSlotIndex = 4;
    Player::GetStoryInfo(StoryID::NT);
    EXPECT_EQ(Player::GetActiveSlotIndex(StoryID::NT), 0);
    EXPECT_THAT(Player::GetCreatedSlotIndices(StoryID::NT), ElementsAre(3, 0));
    EXPECT_TRUE(Player::GetCreatedSlots(StoryID::AB).empty());
}

TEST_F(PlayerTest, RemovingTheActiveSlotActivatesTheLowestAndTheLastOneStays) {
    Player::CreateSlot(StoryID::AB, 7);
    Player::CreateSlot(StoryID::AB, 5);
    const StoryInfo& kept = Player::CreateSlot(StoryID::AB, 2);
    Player::SetActiveSlot(StoryID::AB, 5);

    // Removing a slot that does not exist changes nothing and returns the active slot, 5. Removing
    // 5 itself leaves 7 and 2, and the lower one becomes active.
    EXPECT_EQ(Player::RemoveSlot(StoryID::AB, 9)->slotIndex, 5);
    EXPECT_EQ(&Player::RemoveSlot(StoryID::AB, 5)->storyInfo, &kept);
    Player::RemoveSlot(StoryID::AB, 7);
    EXPECT_THAT([] { Player::RemoveSlot(StoryID::AB, 2); },
                ThrowsMessage<Engine::Error>("Нельзя удалить последний слот истории."));
    EXPECT_THAT([] { Player::SetActiveSlot(StoryID::AB, 9); }, ThrowsMessage<Engine::Error>("Слот 9 не существует."));
    EXPECT_THAT([] { Player::SetSlotName(StoryID::AB, 9, "x"); },
                ThrowsMessage<Engine::Error>("Слот с индексом 9 не найден."));
    // The refused calls left slot 2 active, at the address it had before its neighbours were
    // removed.
    EXPECT_EQ(&Player::GetStoryInfo(StoryID::AB), &kept);
}

TEST_F(PlayerTest, LookupsAddAnEntryOnceAndLeaveOneThatExists) {
    CharacterData& rowan = CharacterData::GetOrCreate({.id = "Rowan", .characterName = "Pilot"});
    // A hundred more entries would make a plain contiguous array move its elements. The address
    // check below shows that a reference handed out earlier still holds.
    for (int other = 0; other < 100; ++other) {
        CharacterData::SetName(QString::number(other), "Extra");
    }
    // The id alone decides the match; the other fields count only when the entry is created, so
    // the name stays "Pilot".
    EXPECT_EQ(&CharacterData::GetOrCreate({.id = "Rowan", .characterName = "Changed"}), &rowan);
    EXPECT_EQ(CharacterData::GetName("Rowan"), "Pilot");
    EXPECT_TRUE(rowan.isOpened);
    EXPECT_FALSE(CharacterData::IsCharacterOpened("0"));

    SerializedVariable::SetValue("Trust", "1", SerializedVariable::IntegerType);
    // The variable keeps the type it was created with: the value becomes "True" while the type
    // remains IntegerVariable.
    SerializedVariable::SetValue("Trust", "True", SerializedVariable::BooleanType);
    ASSERT_EQ(Player::EpisodeData().variables.size(), 1);
    EXPECT_EQ(Player::EpisodeData().variables[0].ToString(), "Variable name:Trust:True TypeOf Narrex.IntegerVariable");

    EXPECT_FALSE(Player::GetValueNotification("news").value);
    Player::SetValueNotification("news", true);
    EXPECT_TRUE(Player::GetValueNotification("news").value);

    Player::StoryData().OpenCutScene({1, false});
    // Cut scenes are matched by index, so the second call updates the like of entry 1 instead of
    // adding another.
    Player::StoryData().OpenCutScene({1, true});
    ASSERT_EQ(Player::StoryData().cutScenes.size(), 1);
    EXPECT_TRUE(Player::StoryData().cutScenes[0].like);

    Player::StoryData().BuyFork(StoryID::AB, 12);
    Player::StoryData().BuyFork(StoryID::AB, 12);
    EXPECT_EQ(log.Lines().count("ADDED COMMAND 12"), 1);
}

TEST_F(PlayerTest, RefillTimesAreStoredInUtcAndReadBackFromTheLocalCopysForm) {
    // Local time is now 15:00, three hours ahead, yet the stored text must read 12:00 with a Z.
    clock.SetTimeZone(QTimeZone(3 * 3600));
    EXPECT_FALSE(Player::GetLastAdRefillTime());
    Player::SetLastAdRefillTime(Engine::DateTime::Now());
    EXPECT_EQ(Player::PlayerData().lastAdRefillTime, "2026-03-14T12:00:00Z");

    // After the round trip the same moment is written with seven decimals, and the getter must
    // read that form as well.
    DBProcessor::SetData(DataKeys::Player(), Player::PlayerData().Serialize());
    SignIn();
    EXPECT_EQ(Player::PlayerData().lastAdRefillTime, "2026-03-14T12:00:00.0000000Z");
    EXPECT_EQ(Player::GetLastAdRefillTime(), Engine::DateTime::UtcNow());
}

} // namespace
} // namespace Tests
