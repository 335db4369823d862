#include "characters/wardrobe/WardrobeOpen.h"
#include "shell/composition/WardrodeInstaller.h"
#include "story/hud/WardrobeSettings.h"
#include "tests/shell/dressing/DressingTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Notes where the wardrobe would have led instead of changing scenes, so the figure can still be
// examined after the farewell.
struct Doors final : Narrex::ISceneDoors {
    void OpenMainMenu(Data::StoryID) override {}
    void OpenWardrobe(Data::StoryID story) override { taken.append(Engine::NameOf(story)); }
    void LeaveWardrobe() override { taken.append("back"); }

    QStringList taken;
};

class WardrobeScreen : public Tests::DressingTest {
protected:
    void OpenFrom(const QString& backScene) {
        // Set before the scene is built, since the way back tells a visit from the menu from one
        // out of a story.
        Narrex::WardrobeSettings::Current().BackScene = backScene;
        LoadScene([&](Engine::Scene& scene) {
            scene.Context().BindInstance<Narrex::ISceneDoors>(doors);
            Shell::BuildWardrobeScene(scene, assets);
        });
        AwaitScreen("@submit");
    }

    void Create() {
        // AddHair stands behind the wardrobe in the same block, so its effect shows whether that
        // block waits for the screen.
        Run(R"({"command": "ShowWardrobe", "targetBlock": "A"}, {"command": "AddHair", "newHair": 0})");
        AwaitScreen("@submit");
    }

    /// The labels that the taps lead to.
    QStringList Step(const QString& arrow, int times) {
        QStringList labels;
        while (times-- > 0) {
            pilot.Tap(arrow);
            labels.append(Label());
        }
        return labels;
    }

    // Read as a property of the label itself, so an empty slot gives an empty text.
    QString Label() const { return pilot.Find("@choiceLabel")->property("text").toString(); }

    Doors doors;
};

TEST_F(WardrobeScreen, FromAStoryItOffersWhatTheEpisodeAllowsAndSavesOnlyTheEpisode) {
    Record().activeRace = false;
    // 5 is the knit, 7 the jacket, and 99 leads to no label. The gown, 6, belongs to the wardrobe
    // record alone and is not offered here, so three steps from the coat come round to the coat.
    Record().avalibleCloth = {7, 5, 99};
    Wardrobe().WardrobeAvalibleCloth = {6};
    OpenFrom("AB_1_1");
    EXPECT_THAT(pilot.Controls(), Not(Contains("slotTYPE")));
    EXPECT_THAT(Step("@next", 3), ElementsAre("Knit", "Jacket", "Coat"));
    EXPECT_THAT(Step("@previous", 1), ElementsAre("Jacket"));
    EXPECT_THAT(Figure(), ElementsAre("waves_back", "fair", "calm_0", "natural", "jacket", "waves"));
    pilot.Tap("@slotHAIR");
    EXPECT_THAT(Step("@next", 1), ElementsAre("Cropped"));
    pilot.Tap("@slotFACE_STYLE");
    pilot.Tap("@next");

    // Watching begins after the choices, so the one write listed below comes from submitting.
    WatchWrites();
    pilot.Tap("@submit");
    // Submitting makes the face smile, and the rouge changes to its smiling picture with it. The
    // cropped hair has no back layer, so waves_back is gone.
    EXPECT_THAT(Figure(), ElementsAre("fair", "smile_0", "rouge_smile", "jacket", "crop"));
    EXPECT_THAT(Writes(), ElementsAre("EpisodeData/AB/0/0/0"));
    // The scene is left only after the farewell, not at the tap.
    EXPECT_THAT(doors.taken, IsEmpty());
    driver.Advance(2);
    EXPECT_THAT(doors.taken, ElementsAre("back"));
    EXPECT_EQ(std::tuple(Record().currentCloth, Record().currentHair, Record().currentFaceStyle), std::tuple(7, 1, 1));
    EXPECT_EQ(Wardrobe().WardrobeCurrentCloth, 0);
}

TEST_F(WardrobeScreen, FromTheMenuItNeedsNoEpisodeAndTheLookOutlastsARestart) {
    Wardrobe().WardrobeAvalibleCloth = {6};
    // The screen has to open without any episode record loaded.
    Data::Player::Instance().episodeData.reset();
    OpenFrom("MainMenu");
    EXPECT_THAT(Step("@next", 1), ElementsAre("Tan"));
    pilot.Tap("@slotCLOTH");
    // One step back from the first cloth wraps round to the last one, the gown from the wardrobe
    // record.
    EXPECT_THAT(Step("@previous", 1), ElementsAre("Gown"));
    pilot.Tap("@submit");

    RestartGame();
    OpenFrom("MainMenu");
    // The calm face differs by type: calm_1 goes with tan, where fair had calm_0.
    EXPECT_THAT(Figure(), ElementsAre("waves_back", "tan", "calm_1", "natural", "gown", "waves"));
    EXPECT_EQ(Record().currentCloth, 0);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(WardrobeScreen, ASpecialIssueBeginsWithClothesButOnlyFromTheMenu) {
    Json story = Engine::ReadJsonFile(assets.File("story"));
    story["database"]["storyType"] = "Special";
    QFile file(storyFolder.filePath("story.json"));
    file.open(QIODevice::WriteOnly);
    file.write(Engine::ToText(story).toUtf8());
    file.close();
    // Registered under the same name, so the altered story is the one read when the scenes below
    // are built.
    assets.Add("story.json", file.fileName());

    OpenFrom("MainMenu");
    EXPECT_EQ(Label(), "Coat");
    OpenFrom("AB_1_1");
    EXPECT_EQ(Label(), "Fair");
}

TEST_F(WardrobeScreen, ClosingSavesNothingAndNothingAnswersAfterIt) {
    OpenFrom("AB_1_1");
    pilot.Tap("@next");
    WatchWrites();
    pilot.Tap("@closeWardrobe");
    // Taken after closing, so it holds the unsaved choice. Neither the drag nor the wait may
    // change it.
    const QStringList look = Figure();
    EXPECT_THAT(pilot.Controls(), IsEmpty());
    pilot.Drag({100, 400}, {400, 400});
    driver.Advance(3);
    EXPECT_EQ(Figure(), look);
    EXPECT_THAT(Writes(), IsEmpty());
    EXPECT_EQ(Record().currentType, 0);
    EXPECT_THAT(doors.taken, ElementsAre("back"));
}

TEST_F(WardrobeScreen, OneSidewaysSwipeIsOneStepAndAnEmptySlotOrAnUnownedLookDoesNoHarm) {
    // 8 is worn but not among the available clothes. It is still labelled, and the first swipe to
    // the right leads from it to the coat.
    Record().currentCloth = 8;
    Record().avalibleCloth = {7};
    OpenFrom("AB_1_1");
    pilot.Tap("@slotACCESSORY");
    EXPECT_THAT(Step("@next", 1), ElementsAre(""));
    pilot.Tap("@slotCLOTH");
    EXPECT_EQ(Label(), "Armour");

    // The swipes build on one another. 15 points are too short and a mostly vertical drag does not
    // count, so both stay on Knit; the drag to the left goes back one.
    const std::pair<QPointF, QString> swipes[] = {
        {{200, 0}, "Coat"}, {{200, 30}, "Knit"}, {{15, 0}, "Knit"}, {{60, 200}, "Knit"}, {{-200, 0}, "Coat"}};
    for (const auto& [way, label] : swipes) {
        pilot.Drag({270, 300}, QPointF(270, 300) + way);
        EXPECT_EQ(Label(), label);
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(WardrobeScreen, TheRandomizerSpinsOnceThroughTheOpenSlotsAndComesToRest) {
    Record().activeRace = false;
    OpenFrom("AB_1_1");
    QSet<QString> seen;
    pilot.Tap("@randomize");
    for (int glance = 0; glance < 12; ++glance) {
        driver.Advance(0.1);
        for (const QString& layer : Figure()) {
            seen.insert(layer);
        }
        EXPECT_THAT(Label(), testing::AnyOf("Natural", "Rouge")) << "the face style is randomized last";
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({"coat", "knit", "waves", "crop", "natural", "rouge"}));
    // The race is locked for this episode, so the spin must leave the skin alone.
    EXPECT_THAT(seen, Not(Contains("tan")));

    // A second tap must not set off another spin, so the figure no longer changes from here on.
    pilot.Tap("@randomize");
    driver.Advance(0.3);
    const QStringList look = Figure();
    EXPECT_FALSE(driver.StepUntil([&] { return Figure() != look; }, 2));
}

TEST_F(WardrobeScreen, CreationStoresAllFivePartsInBothRecordsAndThenStartsItsBlock) {
    Record().avalibleCloth = {6};
    Create();
    EXPECT_THAT(Record().avalibleHair, ElementsAre(0)) << "the command's own block has gone on";
    pilot.Tap("@next");
    pilot.Tap("@slotCLOTH");
    // The gown in the episode's list is passed over, so the step back from the coat ends at the
    // knit.
    EXPECT_THAT(Step("@previous", 1), ElementsAre("Knit")) << "only what every player owns";
    pilot.Tap("@slotFACE_STYLE");
    pilot.Tap("@next");
    EXPECT_EQ(Line(), "");
    pilot.Tap("@submit");
    EXPECT_EQ(LineAfterScreen(), "in A");
    EXPECT_FALSE(pilot.Sees("@submit"));

    RestartGame();
    // Type 1 and face style 1 come from one step each, and cloth 5 is the knit.
    EXPECT_EQ(std::tuple(Record().currentType, Record().currentCloth, Record().currentFaceStyle), std::tuple(1, 5, 1));
    EXPECT_EQ(Wardrobe().WardrobeCurrentType, 1);
    EXPECT_EQ(Wardrobe().WardrobeCurrentFaceStyle, 1);
}

TEST_F(WardrobeScreen, CreationObeysTheEpisodesLocksAlsoAfterAVisitFromTheMenu) {
    Record().activeHair = false;
    OpenFrom("MainMenu");
    EXPECT_THAT(pilot.Controls(), Contains("slotHAIR"));
    // Create does not set the way back itself, so the visit from the menu must not leave its open
    // hair slot behind.
    Create();
    EXPECT_THAT(pilot.Controls(), testing::AllOf(Contains("slotCLOTH"), Not(Contains("slotHAIR"))));
}

TEST_F(WardrobeScreen, AWardrobeButtonLeadsToTheStoryItWasLastGiven) {
    auto& button = LoadScene().Root().Add<Characters::WardrobeOpen>(Data::StoryID::AB, doors);
    // The button was built for AB, and the later state has to win when it is tapped.
    button.SetState(Data::StoryID::NT, true);
    pilot.Tap("@openWardrobe");
    EXPECT_THAT(doors.taken, ElementsAre("NT"));
}

} // namespace
