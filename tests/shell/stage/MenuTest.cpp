/*
 * Plays small episodes with a choice in them on a test stage, then taps an option, waits for a
 * countdown or steps back, and checks the line that follows and the record kept. Ask builds the
 * common episode as JSON text and stops at its question, with Option writing the choices; tests
 * that need other blocks call Play themselves. Play, Line, Next and the pilot come from the stage
 * fixture, so a test reads as a player's session. The fake server takes part where a test puts a
 * back end on top of it.
 */
#include "tests/data/FakeServerTest.h"
#include "tests/support/StageTest.h"

namespace {

using namespace Narrex;
using testing::ElementsAre;
using testing::IsEmpty;

class Menu : public Tests::StageTest {
protected:
    /// A question, these commands after it, and the blocks A and B.
    void Ask(const std::string& commands) {
        // The commands are pasted into the list of Main, so they are separated by commas but must
        // not end with one. The first of them is the third command of the block and gets the item
        // id 103, which tests below rely on.
        Play((R"({"Main": [["Author", "before"], ["Author", "Well?", false], )" + commands +
              R"(], "A": [["Author", "took A"]], "B": [["Author", "took B"]]})")
                 .c_str());
        Line();
        // Leaves "before", so that the question and its commands come next. The caller still has
        // to wait for them, with Line for example.
        TapScreen();
    }

    static std::string Option(const std::string& text, const std::string& block, const std::string& more = "") {
        // The extra fields go in right after the closing quote of the block, so they must begin
        // with a comma: "gown", "A" and paid give {"command": "Fork", "text": "gown",
        // "targetBlock": "A", "price": "STANDART"}. Nothing is escaped, so a quote inside a text
        // would break the JSON.
        return R"({"command": "Fork", "text": ")" + text + R"(", "targetBlock": ")" + block + '"' + more + "}";
    }

    /// From the top down.
    QStringList Options() {
        Line();
        // Looking lays the menu out, and only then does its box rise to make room for a long one.
        pilot.Texts();
        // Positions are read after this pause; read earlier, they could belong to a box still on
        // the move.
        driver.Advance(0.3);
        // Option texts must contain "opt " to be returned. The filter leaves out the question and
        // other texts on the screen, and also options that a test named differently.
        QStringList texts = pilot.Texts().filter("opt ");
        std::ranges::sort(texts, {}, [&](const QString& text) { return pilot.Find(text)->mapToScene({}).y(); });
        return texts;
    }

    int Price() { return Get<EpisodePriceCache>().GetPrice(PriceTypes::STANDART); }

    // Reads what has reached the server, unlike Stored. The prefix is the user name that the back
    // end is given in the test of a paid option.
    template <class Record>
    Record OnServer(const QString& key) const {
        return Engine::FromJson<Record>(Engine::ParseJson(server.records.value("ann/" + key)));
    }

    Tests::FakeServer server;
    const std::string paid = R"(, "price": "STANDART")";
};

TEST_F(Menu, AFreeOptionIsRecordedAndStartsItsBlock) {
    // The second option is there to prove that hiding works; it leads to B, so taking it would
    // show as a different line.
    Ask(Option("Option.Call", "A") + "," + Option("hidden", "B", R"(, "hideThisOption": true)"));
    Line();
    EXPECT_FALSE(pilot.Sees("hidden"));
    EXPECT_FALSE(pilot.Sees("@continue"));
    // The episode holds the key "Option.Call", while the button carries the text it stands for,
    // with the name filled in.
    pilot.Tap("I am Mira");
    EXPECT_EQ(Line(), "took A");
    // The record keeps the name of the block chosen, not the text of the option.
    EXPECT_THAT(Stored<Data::EpisodeData>("EpisodeData/AB/0/0/0")->episodeFork.Forks, ElementsAre("A"));
    EXPECT_EQ(Next(), "");
}

TEST_F(Menu, APaidOptionIsPaidForOnceAndWrittenInOrder) {
    const int coins = Currency().Coins();
    Ask(Option("gown", "A", paid));
    Line();
    // With a price of 0 the sums below would hold even if nothing were charged.
    ASSERT_GT(Price(), 0);
    EXPECT_TRUE(pilot.Sees(QString::number(Price())));
    // Put in place after the menu is up, so the writes listed below are those that the tap caused.
    Data::DBProcessor::Initialize(std::make_shared<Tests::FakeBackEnd>(server, "ann"));
    pilot.Tap("gown");
    EXPECT_EQ(Line(), "took A");
    EXPECT_EQ(OnServer<Data::PlayerData>("PlayerData").coins, coins - Price());
    EXPECT_THAT(OnServer<Data::StoryData>("StoryData/AB").purchasedForks, ElementsAre(103));
    // The purchase lands before the reduced coins. If the writes broke off between the two, the
    // player would own the option uncharged, rather than have paid for nothing.
    EXPECT_THAT(server.writesLanded, ElementsAre("StoryData/AB", "PlayerData", "EpisodeData/AB/0/0/0"));

    // The same place in the episode has the same item id, 103, which is now among the purchases:
    // no price is shown, and the coins stay one price below the start, not two.
    Ask(Option("gown", "A", paid));
    Line();
    EXPECT_FALSE(pilot.Sees(QString::number(Price())));
    pilot.Tap("gown");
    EXPECT_EQ(Line(), "took A");
    EXPECT_EQ(Currency().Coins(), coins - Price());
}

TEST_F(Menu, ARefusalCostsNothingAndLeavesEachOptionAsItWas) {
    Data::Player::PlayerData().coins = 1;
    // "leap" and "step" bracket the player's Courage: a demand of 3 is refused and one of 2 is
    // met.
    Ask(Option("gown", "A", paid) + "," + Option("leap", "A", R"(, "variable": "Courage", "requiredStat": 3)") + "," +
        Option("locked", "A", R"(, "interactable": false)") + "," +
        Option("step", "B", R"(, "variable": "Courage", "requiredStat": 2)"));
    Line();
    for (const auto& [option, reason] : {std::pair{"gown", "Coins.NotEnough"}, {"leap", "Story.Varible.NotEnough"}}) {
        pilot.Tap(option);
        EXPECT_TRUE(Appears(Engine::Localization::Translate(reason)));
        // The notice has to be closed before the next option can be tried.
        pilot.Tap("Back");
        Line();
    }
    // Touches a point just inside the corner of the button, since the purpose is to press an
    // option that does not respond.
    pilot.TapAt(pilot.Find("locked")->mapToScene({5, 5}));
    EXPECT_EQ(Line(), "Well?");
    EXPECT_EQ(Currency().Coins(), 1);
    EXPECT_THAT(Record().episodeFork.Forks, IsEmpty());
    pilot.Tap("step");
    EXPECT_EQ(Line(), "took B");
}

TEST_F(Menu, ACountdownTakesItsOptionOrElseItsBlock) {
    const std::string timer = R"(, {"command": "MenuTimer", "duration": 4, "targetBlock": "B"})";
    const int coins = Currency().Coins();
    // The countdown leads to B, and so does the paid option "b". The option is therefore taken as
    // if tapped, and the price is gone from the coins; starting the block alone would have cost
    // nothing.
    Ask(Option("a", "A") + "," + Option("b", "B", paid) + timer);
    EXPECT_EQ(Line(), "Well?");
    EXPECT_TRUE(pilot.Sees("@timer"));
    EXPECT_TRUE(Appears("took B"));
    EXPECT_EQ(Currency().Coins(), coins - Price());

    // Now no option leads to B, so the block itself is started.
    Ask(Option("a", "A") + timer);
    EXPECT_TRUE(Appears("took B"));

    Ask(Option("only", "A") + timer);
    Line();
    pilot.Tap("only");
    // Longer than the 4 seconds of the countdown: had the tap not ended it, "took B" would have
    // cut in.
    driver.Advance(5);
    EXPECT_EQ(Line(), "took A");
}

TEST_F(Menu, AReusedButtonForgetsItsBlock) {
    // The first menu's button leads to Late, and so does the second menu's countdown, whose one
    // option leads to Main. A button that kept its old block would be mistaken for the countdown's
    // option.
    Play(R"({"Main": [["Author", "1", false], {"command": "Fork", "text": "go", "targetBlock": "Late"}],
        "Again": [["Author", "2", false],
            {"command": "Fork", "text": "brave", "targetBlock": "Main", "variable": "Courage"},
            {"command": "MenuTimer", "targetBlock": "Late"}],
        "Late": [["Author", "late"]]})");
    Line();
    pilot.Tap("go");
    Next();
    Chart().ExecuteBlock("Again");
    EXPECT_EQ(Line(), "late");
}

TEST_F(Menu, AnEarlyTapEndsTheRestOfTheMenuAndALabelMayOpenTheNext) {
    // "early" is tapped while the other options are still to come. It enters Second at the label,
    // past "skipped". There "opt seen" is hidden because Main has been visited, while "opt back"
    // leads to the same block without that condition and stays.
    Play(R"({"Main": [["Author", "1", false],
            {"command": "Fork", "text": "early", "targetBlock": "Second", "startLabel": "here"},
            {"command": "Fork", "text": "opt 2", "targetBlock": "Main"}, {"command": "Fork", "text": "opt 3", "targetBlock": "Main"},
            {"command": "Fork", "text": "opt 4", "targetBlock": "Main"}, {"command": "Fork", "text": "opt 5", "targetBlock": "Main"}],
        "Second": [["Author", "skipped"], {"command": "Label", "key": "here"}, ["Author", "2", false],
            {"command": "Fork", "text": "opt back", "targetBlock": "Main"},
            {"command": "Fork", "text": "opt seen", "targetBlock": "Main", "hideIfVisited": true}]})");
    ASSERT_TRUE(Appears("early"));
    pilot.Tap("early");
    EXPECT_THAT(Options(), ElementsAre("opt back"));
    pilot.Tap("opt back");
    // Main runs from its start again, this time to the full menu. "early" is in it too, but
    // Options filters it out by its text.
    EXPECT_THAT(Options(), ElementsAre("opt 2", "opt 3", "opt 4", "opt 5"));
}

TEST_F(Menu, WalkingBackThroughAMenuTakesItAway) {
    // The countdown and the reminder are both still pending when the step back comes, so both have
    // to be called off along with the option.
    Ask(Option("opt a", "A") + R"(, {"command": "MenuTimer", "duration": 20, "targetBlock": "A"},
        {"command": "ClickReminderCommand", "WaitForSeconds": 60})");
    EXPECT_THAT(Options(), ElementsAre("opt a"));
    Flow().SetBackward();
    EXPECT_THAT(Options(), ElementsAre("opt a")) << "the line before it offers it anew, once";
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Menu, ARewindBegunWhileOptionsArriveLeavesNoneBehind) {
    Ask(Option("opt a", "A") + "," + Option("opt b", "B"));
    // The two waits pick the moment: the question, 102, is saved and the first option, 103, is the
    // active command, so the second option has not had its turn when the rewind begins.
    ASSERT_TRUE(driver.StepUntil([] { return Record().savedCommand == 102; }));
    ASSERT_TRUE(driver.StepUntil([&] { return Chart().FindBlock("Main")->ActiveCommand()->ItemId == 103; }));
    Flow().SetFastBackward();
    EXPECT_EQ(Line(), "before");
    EXPECT_THAT(Options(), IsEmpty());
    EXPECT_EQ(Next(), "Well?");
    EXPECT_THAT(Options(), ElementsAre("opt a", "opt b"));
}

TEST_F(Menu, AShuffleKeepsTheOptionsAndRepeatsWithItsSeed) {
    std::string menu;
    for (const char* text : {"opt 1", "opt 2", "opt 3", "opt 4", "opt 5"}) {
        menu += Option(text, "A") + ",";
    }
    Ask(menu + R"({"command": "ForkShuffle", "seed": 5})");
    const QStringList order = Options();
    EXPECT_THAT(order, testing::UnorderedElementsAre("opt 1", "opt 2", "opt 3", "opt 4", "opt 5"));
    // Options returns the order on the screen, and these texts sort the way they were written, so
    // a sorted list would mean that nothing was shuffled.
    EXPECT_FALSE(std::ranges::is_sorted(order));
    Ask(menu + R"({"command": "ForkShuffle", "seed": 5})");
    EXPECT_EQ(Options(), order);
}

TEST_F(Menu, AnOptionWithoutABlockIsReportedAndLeftOut) {
    Ask(Option("opt lost", "Nowhere") + "," + Option("opt a", "A"));
    EXPECT_THAT(Options(), ElementsAre("opt a"));
    EXPECT_TRUE(log.Contains("the option has no target block"));
}

} // namespace
