/*
 * Checks the order in which CoverSorter puts the stories of a small catalogue. Order sets the
 * current story in the player's data, sorts, and joins the names, so every expectation is one line
 * of codes. EZ is in the catalogue but appears in none of the expected orders.
 */
#include "episodes/covers/CoverSorter.h"

#include "episodes/covers/CoversStorage.h"
#include "tests/support/PlayerTest.h"

using namespace Data;
using namespace Episodes;

namespace {

class CoverSorterTest : public Tests::PlayerTest {
protected:
    QString Order(StoryID current) {
        Player::PlayerData().currentStory = current;
        QStringList codes;
        for (const Story* story : CoverSorter(catalogue).SortStories(covers)) {
            codes.append(Engine::NameOf(story->Id));
        }
        return codes.join(' ');
    }

    CoversStorage covers;
    StoryList catalogue{{{.Id = StoryID::GC, .Type = StoryType::Feature},
                         {.Id = StoryID::SO, .Sticker = StorySticker::Development},
                         {.Id = StoryID::IH, .Sticker = StorySticker::Development},
                         {.Id = StoryID::NT, .Sticker = StorySticker::Recommended},
                         {.Id = StoryID::AB, .Sticker = StorySticker::New},
                         {.Id = StoryID::EZ, .Sticker = StorySticker::New}}};
};

TEST_F(CoverSorterTest, StickersRankTheStoriesAndProgressOverridesThem) {
    // New, recommended, development, then the feature; equal stickers keep catalogue order, so SO
    // precedes IH.
    EXPECT_EQ(Order(StoryID::None), "AB NT SO IH GC");
    // The player's own sticker outranks the catalogue's New and drops AB behind the development
    // stories. The current story goes first, even when it is the feature.
    Player::GetStoryInfo(StoryID::AB).stiker = StorySticker::Completed;
    EXPECT_EQ(Order(StoryID::IH), "IH NT SO AB GC");
    EXPECT_EQ(Order(StoryID::GC), "GC NT SO IH AB");
}

TEST_F(CoverSorterTest, TheFeatureIsSeventhAtMostAndGivesWayToASpecial) {
    for (const StoryID id : {StoryID::CS, StoryID::DM, StoryID::WF}) {
        catalogue.Stories.push_back({.Id = id, .Sticker = StorySticker::Development});
    }
    // With eight stories GC takes the seventh place and WF follows it.
    EXPECT_EQ(Order(StoryID::None), "AB NT SO IH CS DM GC WF");
    catalogue.Stories.push_back({.Id = StoryID::ML, .Type = StoryType::Special});
    // The special leads, even ahead of the current story, and GC disappears from the list.
    EXPECT_EQ(Order(StoryID::NT), "ML NT AB SO IH CS DM WF");
    EXPECT_EQ(Order(StoryID::ML), "ML AB NT SO IH CS DM WF");
}

TEST_F(CoverSorterTest, AStoryCanBeMovedToTheFrontAndAMissingOneIsNamed) {
    CoverSorter::Stories stories;
    for (const Story& story : catalogue.Stories) {
        stories.push_back(&story);
    }
    CoverSorter::MoveCurrentStoryToFirst(stories, StoryID::NT);
    EXPECT_EQ(stories.front()->Id, StoryID::NT);
    // The stories NT passes shift back by one, so GC SO IH NT becomes NT GC SO IH; a swap would
    // have left GC here.
    EXPECT_EQ(stories.at(3)->Id, StoryID::IH);

    const Tests::LogCapture log;
    // ML is not in the list, so the order stays and the log names it.
    CoverSorter::MoveCurrentStoryToFirst(stories, StoryID::ML);
    EXPECT_EQ(stories.front()->Id, StoryID::NT);
    EXPECT_TRUE(log.Contains("Story with ID ML not found."));
}

} // namespace
