/*
 * Plays the story's carousel, in which the reader tries on looks, rooms or things and buys them.
 * Offer runs a choice command made from JSON pieces, waits for the screen and notes the balance,
 * from which Spent later counts. Confirming a choice sends the story to a target block, so the
 * line that follows tells which choice was taken. The records of the episode, story, wardrobe and
 * player are then compared with what was shown and paid.
 */
#include "shell/composition/GameStoryFormat.h"
#include "story/format/StoryLoader.h"
#include "tests/shell/dressing/DressingTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The gown costs 25. Of the bundles, those of clothes and things cost 8, those of characters and
// rooms 15.
constexpr int Economical = 8;
constexpr int Standard = 15;
constexpr int Expensive = 25;

class Carousel : public Tests::DressingTest {
protected:
    static std::string Command(const std::string& kind, const std::string& choices, const std::string& more = "") {
        // The choices are the bare elements of a JSON array, each a name or an object with its own
        // target block. Whatever is passed as more has to begin with a comma. The first letter of
        // the choices key is a Cyrillic one, so typing the word anew with a Latin C makes a
        // different key.
        return R"({"command": "ChoiceMenuCommand", "targetBlock": "A", "typeSelection": ")" + kind +
               R"(", "Сhoices": [)" + choices + "]" + more + "}";
    }

    void Offer(const std::string& kind, const std::string& choices, const std::string& more = "") {
        // The author's line after the command only shows if the story fails to jump to the target
        // block.
        Run(Command(kind, choices, more) + R"(, ["Author", "never"])");
        AwaitScreen("@submit");
        // Taken once the carousel is open, so Spent counts only what is paid from here on.
        _coins = Currency().Coins();
    }

    /// The words on the confirm button, without the coin.
    QString Button() const {
        // Simplified after the tag is gone, since the spaces on both sides of it would otherwise
        // stay: "Buy for 25".
        return pilot.Find("@submit")->property("text").toString().remove(R"(<sprite name="coin">)").simplified();
    }

    int Spent() { return _coins - Currency().Coins(); }

private:
    int _coins = 0;
};

TEST_F(Carousel, ALookIsTriedOnPaidForOnceRecordedAndWorn) {
    Offer("CLOTH", R"({"asset": "knit", "customTargetBlock": "B"}, "gown")");
    EXPECT_EQ(std::pair(Record().savedBlock, Record().savedCommand), std::pair(QString("Main"), 101));
    EXPECT_EQ(Button(), "Choose");
    // With two choices, one drag brings up the other, here the gown. The knit needs no payment, so
    // its button says "Choose".
    pilot.Drag({100, 400}, {400, 400});
    EXPECT_EQ(Button(), "Buy for 25");
    EXPECT_THAT(Figure(), ElementsAre("waves_back", "fair", "calm_0", "natural", "gown", "waves"));

    WatchWrites();
    pilot.Tap("@submit");
    // The second tap and the drag come after the choice is made. They may neither buy again nor
    // change the look, as the four single writes and the 25 coins show.
    pilot.Tap("@submit");
    pilot.Drag({100, 400}, {400, 400});
    // ElementsAre also checks the order, and that each record is written just once.
    EXPECT_THAT(Writes(), ElementsAre("EpisodeData/AB/0/0/0", "WardrobeData/AB", "StoryData/AB", "PlayerData"));
    driver.Advance(0.6);
    EXPECT_THAT(Figure(), testing::IsSupersetOf({"gown", "smile_0"}));
    EXPECT_EQ(LineAfterScreen(), "in A");
    EXPECT_EQ(Spent(), Expensive);
    EXPECT_EQ(Record().currentCloth, 6);
    // The gown has no block of its own, so the fork is named by the kind and the place in the
    // list, counted from 0. A choice with its own block is recorded by that block's name, as the
    // next test shows with "B".
    EXPECT_THAT(Record().episodeFork.Forks, ElementsAre("CLOTH-1"));
    EXPECT_THAT(Story().purchasedCloth, ElementsAre(6));
    EXPECT_THAT(Wardrobe().WardrobeAvalibleCloth, ElementsAre(6));
    EXPECT_EQ(Next(), "");
}

TEST_F(Carousel, APurchaseOutlastsLeavingAtOnceAndIsFreeInAnotherSlot) {
    Offer("CLOTH", R"("gown")");
    pilot.Tap("@submit");
    // No time passes between the tap and the restart, so the purchase has to be kept at once.
    RestartGame();
    Data::Player::CreateSlot(Data::StoryID::AB, 1);
    Data::Player::SetActiveSlot(Data::StoryID::AB, 1);
    // The new slot begins with an empty episode record. What makes the gown free can then only
    // come from the purchases, which the slots share.
    Record() = {};

    Offer("CLOTH", R"({"asset": "gown", "customTargetBlock": "B"})", R"(, "noBundle": true)");
    pilot.Tap("@next");
    EXPECT_EQ(Button(), "Choose");
    pilot.Tap("@submit");
    EXPECT_EQ(LineAfterScreen(), "in B");
    EXPECT_EQ(Spent(), 0);
    EXPECT_THAT(Record().episodeFork.Forks, ElementsAre("B"));
    EXPECT_EQ(Stored<Data::EpisodeData>("EpisodeData/AB/1/0/0")->currentCloth, 6);
}

TEST_F(Carousel, ARefusalOrALockCostsNothingAndRecordsNothing) {
    // One coin short of the gown.
    Data::Player::PlayerData().coins = Expensive - 1;
    Offer("CLOTH", R"("gown", "armour", "jacket")");
    pilot.Tap("@submit");
    EXPECT_TRUE(Appears("enough coins"));
    pilot.Tap("Back");
    driver.Advance(0.5);
    pilot.Tap("@next");
    EXPECT_TRUE(pilot.Sees("Armour (locked)"));
    pilot.Tap("@submit");
    EXPECT_EQ(Spent(), 0);
    EXPECT_THAT(Record().episodeFork.Forks, IsEmpty());
    EXPECT_THAT(Story().purchasedCloth, IsEmpty());

    // Neither the refusal nor the lock has closed the carousel, and the jacket can still be
    // chosen.
    pilot.Tap("@next");
    pilot.Tap("@submit");
    EXPECT_EQ(LineAfterScreen(), "in A");
}

TEST_F(Carousel, ABundleBuysWhatIsOpenAndNotOwnedAndLeavesTheReaderToChoose) {
    struct Case {
        std::string kind;
        std::string choices;
        int price;
        // A pointer to a member, so that one loop can check three different lists of the story
        // record.
        std::vector<int> Data::StoryData::* list;
        std::vector<int> bought;
    };
    const Case cases[] = {
        {"CLOTH", R"("jacket", "knit", "armour", "gown")", Economical, &Data::StoryData::purchasedCloth, {6, 7}},
        {"UNUSABLE", R"("compass", "key")", Economical, &Data::StoryData::purchasedItems, {1}},
        {"CHARACTER", R"("best", "asNow")", Standard, &Data::StoryData::purchasedItems, {1, 11}},
        {"ROOM", R"("lime", "red")", Standard, &Data::StoryData::purchasedRooms, {1}},
    };
    // The gown, id 6, is owned beforehand. The bundle of clothes then adds only the jacket, 7: the
    // armour is locked, and the knit is not for sale. The cases also build on each other: things
    // and characters share purchasedItems, so the 1 from the compass is still there when the
    // character's 11 is added, and the order of the cases matters.
    Story().BuyCloth(6);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        Offer(each.kind, each.choices);
        // Going back from the first choice leads round to the bundle.
        pilot.Tap("@previous");
        EXPECT_EQ(Button(), "Buy for " + QString::number(each.price));
        pilot.Tap("@submit");
        EXPECT_TRUE(Appears("Now pick"));
        EXPECT_EQ(*Stored<Data::StoryData>("StoryData/AB").*each.list, each.bought);

        pilot.Tap("@next");
        pilot.Tap("@previous");
        // Once bought, the bundle has no confirm button, so it cannot be paid for twice.
        EXPECT_THAT(pilot.Controls(), Not(Contains("submit")));
        pilot.Tap("@next");
        pilot.Tap("@submit");
        EXPECT_EQ(LineAfterScreen(), "in A");
        // The look picked afterwards costs nothing more.
        EXPECT_EQ(Spent(), each.price);
    }
    // In the order of the offer: jacket, knit and gown, without the locked armour.
    EXPECT_THAT(Wardrobe().WardrobeAvalibleCloth, ElementsAre(7, 5, 6));
    EXPECT_EQ(Record().currentCloth, 7);
}

TEST_F(Carousel, TheBalanceShowsOnlyBesideAPriceAndGoesWithTheControls) {
    Offer("UNUSABLE", R"("key", "compass")");
    // Each step goes on from where the last one ended. The compass has a price and the key has
    // none, and the first "@tuck" hides the controls while the compass is showing.
    const std::pair<const char*, bool> steps[] = {
        {"@next", true}, {"@previous", false}, {"@next", true}, {"@tuck", false}, {"@tuck", true}};
    for (const auto& [control, shown] : steps) {
        pilot.Tap(control);
        driver.Advance(0.6);
        EXPECT_EQ(pilot.Texts().count(QString::number(Currency().Coins())), shown ? 1 : 0) << control;
    }
}

TEST_F(Carousel, TheChosenRoomIsTheOneThatTheBackgroundShows) {
    Offer("ROOM", R"("red", "lime")");
    pilot.Tap("@next");
    driver.Advance(1);
    EXPECT_EQ(ColorAt(270, 400), QColor("lime"));
    pilot.Tap("@submit");

    RestartGame();
    // After the restart the choice can only come from the saved record, where the room is kept as
    // a variable. The command below names just "room", and the colour shows which one that stands
    // for.
    EXPECT_EQ(Record().variables.at(0).type, "IntegerVariable");
    Run(R"({"command": "SetBackground", "background": "room"})");
    Line();
    EXPECT_EQ(ColorAt(270, 400), QColor("lime"));
}

TEST_F(Carousel, PreviewsShowWhatTheStoryHasLentButNeverOverTheOffer) {
    // The story lends a cape and wet hair before each offer. The slot on offer shows the offered
    // item and the other keeps its loan: the gown goes with the wet hair, the waves with the cape.
    // Another character wears neither.
    const auto preview = [&](const std::string& kind, const std::string& choice) {
        Run(R"({"command": "SetTemporaryItems", "character": "GG", "tempCloth": "art/cape", "tempHaircut": "art/wet"},)" +
            Command(kind, choice));
        AwaitScreen("@submit");
        return Figure();
    };
    EXPECT_THAT(preview("CLOTH", R"("gown")"), ElementsAre("fair", "calm_0", "natural", "gown", "wet"));
    EXPECT_THAT(preview("HAIR", R"("waves")"), ElementsAre("waves_back", "fair", "calm_0", "natural", "cape", "waves"));
    EXPECT_THAT(preview("TYPE", R"("tan")"), ElementsAre("tan", "calm_1", "natural", "cape", "wet"));
    EXPECT_THAT(preview("CHARACTER", R"("asNow")"), ElementsAre("ann", "neutral", "apron"));
}

TEST_F(Carousel, MissingContentIsReportedAndTheStoryGoesOnWhereItCan) {
    // The first carousel has nothing left to offer and is passed over, so "on" shows. The second
    // asks for a kind that cannot be offered, and the story ends there without reaching "never".
    Run(Command("CLOTH", R"("crown")") + R"(, ["Author", "on"], )" + Command("EMO", R"("smile_0")") +
        R"(, ["Author", "never"])");
    EXPECT_EQ(Line(), "on");
    EXPECT_EQ(Next(), "");
    for (const char* error : {"there is no CLOTH \"crown\"", "the carousel has nothing to offer",
                              "a carousel cannot offer EMO", "Unsupported type: EMO"}) {
        EXPECT_TRUE(log.Contains(error)) << error;
    }
}

TEST_F(Carousel, AnIdSharedByAThingAndACharactersLookIsAProblem) {
    // Purchases of things and of characters' looks go into the same list of ids, so with a shared
    // id buying one would count as owning the other. Only 2 is in both lists here, so exactly one
    // problem is expected.
    const Json json = Engine::ParseJson(R"({"database": {"storyID": "AB",
        "unusableAssets": [{"id": 1}, {"id": 2}], "characterAssets": [{"id": 2}, {"id": 3}]}})");
    Narrex::StoryContext story;
    Narrex::Findings findings;
    Narrex::ReadStory(json, "story.json", Shell::GameStoryFormat(), story, findings);
    ASSERT_EQ(findings.problems.size(), 1);
    EXPECT_THAT(findings.problems[0].toStdString(), HasSubstr("both have the id 2"));
}

} // namespace
