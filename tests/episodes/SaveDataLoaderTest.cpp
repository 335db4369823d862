/*
 * Stores a finished episode in the active slot, loads it back through the loader as a template,
 * and checks which fields come through.
 */
#include "episodes/saves/SaveDataLoader.h"

#include "data/records/EpisodeData.h"
#include "tests/support/PlayerTest.h"

using namespace Data;
using namespace Episodes;

namespace {

using SaveDataLoaderTest = Tests::PlayerTest;

TEST_F(SaveDataLoaderTest, ATemplateKeepsLooksAndVariablesButNoPlaceOrChoices) {
    EpisodeData finished;
    finished.savedBlock = "End";
    finished.BackgroundID = "pier";
    finished.AddCloth(3);
    finished.AddFork("Brave");
    finished.variables.push_back({"Courage", "5", SerializedVariable::IntegerType});
    Player::CreateSlot(StoryID::AB, 2);
    Player::SetActiveSlot(StoryID::AB, 2);
    // The 2 in the path is the active slot, while 1 and 4 are what LoadAsync is asked for below.
    Await(DBProcessor::SetData("EpisodeData/AB/2/1/4", finished.Serialize()));

    SaveDataLoader loader;
    const auto next = Await(loader.LoadAsync(StoryID::AB, 1, {4}, true)).Episodes.at(4);
    EXPECT_EQ(next->savedBlock + next->BackgroundID, "");
    EXPECT_TRUE(next->episodeFork.Forks.empty());
    EXPECT_EQ(next->currentCloth, 3);
    EXPECT_EQ(next->variables.at(0).value, "5");
    EXPECT_EQ(next->lastVariables.at(0).value, "5");

    // With two episodes asked for, episode 4 keeps its savedBlock, and the blank start falls to 5,
    // for which nothing was stored.
    const auto several = Await(loader.LoadAsync(StoryID::AB, 1, {4, 5}, true)).Episodes;
    EXPECT_EQ(several.at(4)->savedBlock, "End");
    EXPECT_EQ(several.at(5)->savedBlock, "");
}

} // namespace
