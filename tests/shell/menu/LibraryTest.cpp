/*
 * Exercises the story library through the main menu: the row of stories, the posters, the preview
 * with its buttons, and the pop-ups for restart, download and information. Most tests first edit
 * the player's save or the catalogue, then open the menu and tap or drag as a player would. The
 * edits go straight into shared data, so they have to come before the menu is opened, or be
 * followed by a signal that makes open views refresh. A few tests call the class behind a view
 * directly.
 */
#include "data/online/ConnectivityManager.h"
#include "engine/container/SignalBus.h"
#include "engine/files/Preferences.h"
#include "episodes/saves/TextEnter.h"
#include "shell/library/StoryStage.h"
#include "shell/library/SwipeStoryPreview.h"
#include "shell/menu/TimeSwap.h"
#include "tests/shell/menu/MainMenuTest.h"
#include "ui/device/DeviceTypeDetector.h"

#include <QRegularExpression>

namespace Tests {
namespace {

using namespace Data;
using namespace Shell;
using testing::HasSubstr;

TEST(StoryStage, FollowsTheStickerAndWhetherTheEpisodeIsReleased) {
    using State = TypesStatesStory;
    // Each row gives a sticker, the stage expected while the next episode is out, and the stage
    // expected while it is still awaited.
    const std::tuple<StorySticker, State, State> releasedAndNot[] = {
        {StorySticker::Continue, State::Continue, State::DevelopmentEpisode},
        {StorySticker::New, State::New, State::New},
        {StorySticker::Recommended, State::New, State::New},
        {StorySticker::Development, State::New, State::DevelopmentStory},
        {StorySticker::Completed, State::Completed, State::Completed},
        {StorySticker::FakeCompleted, State::Completed, State::Completed},
        {StorySticker::None, State::New, State::None},
        {StorySticker::SpecialIssue, State::SpecialIssue, State::DevelopmentSpecialIssue},
        {StorySticker::ContinueSpecialIssue, State::ContinueSpecialIssue, State::New},
    };
    for (const auto& [sticker, released, awaited] : releasedAndNot) {
        // Episodes count from zero: of five released ones, index 4 is the last that can be read
        // and index 5 is not out yet.
        EXPECT_EQ(StoryStage::GetStoryStage(sticker, 5, 4), released) << Engine::NameOf(sticker).toStdString();
        EXPECT_EQ(StoryStage::GetStoryStage(sticker, 5, 5), awaited) << Engine::NameOf(sticker).toStdString();
    }
}

class Library : public MainMenuTest {
protected:
    // Season and episode are zero-based, so Begin(story, 0, 1) shows as "Episode 2 | Season 1".
    // The result refers to the live save, which lets a caller go on to change the sticker or a
    // variable.
    StoryInfo& Begin(StoryID story, int season, int episode) {
        Player::PlayerData().currentStory = story;
        StoryInfo& save = Player::GetStoryInfo(story);
        save.stiker = StorySticker::Continue;
        save.currentSeason = season;
        save.seasonProgress = episode;
        return save;
    }

    /// Those of the preview's buttons that answer a tap.
    QString WorkingButtons() {
        QStringList working;
        // The result follows the order of this list, not the layout, so expected strings must name
        // the buttons in the same order.
        for (const QString name : {"play", "wardrobe", "restart", "info", "slots", "download"}) {
            if (pilot.Controls().contains(name)) {
                working += name;
            }
        }
        return working.join(' ');
    }

    // Reads the code of the row's current story from its view property. The menu must be open,
    // since neither the row nor the current story is checked for null.
    QString InTheMiddle() {
        auto* row = runtime->Scenes().Active()->Root().Find<SwipeStoryPreview>();
        return row->property("current").value<StorySummary*>()->property("code").toString();
    }

    // The position is taken in scene coordinates, so it changes when a parent scrolls. The target
    // has to exist.
    double TopOf(const QString& target) { return pilot.Find(target)->mapToScene({}).y(); }
};

TEST_F(Library, TheRowOpensOnItsFirstStory) {
    // Progress in NT makes it the current story, yet the row still opens on ML: the place in the
    // row decides, not what was read last.
    Begin(StoryID::NT, 0, 0);
    OpenMenu();
    EXPECT_EQ(InTheMiddle(), "ML");

    // As a feature, ML no longer leads the row, and NT moves up to be the first.
    Listed(StoryID::ML).Type = StoryType::Feature;
    OpenMenu();
    EXPECT_EQ(InTheMiddle(), "NT");
}

TEST_F(Library, ThePreviewOffersWhatTheProgressAllows) {
    // Play depends on whether the next episode is out. AB has two episodes in its first season, so
    // index 1 can be played, index 2 is "Coming soon", and season index 7 is not in the catalogue
    // at all. Wardrobe and restart appear once the story has been started.
    const std::tuple<StorySticker, int, int, QString, QString> cases[] = {
        {StorySticker::None, 0, 0, "play info slots download", "Romantic mystery"},
        {StorySticker::Continue, 0, 1, "play wardrobe restart info slots download", "Episode 2 | Season 1"},
        {StorySticker::Continue, 0, 2, "wardrobe restart info slots download", "Coming soon"},
        {StorySticker::Continue, 7, 0, "wardrobe restart info slots download", "Episode 1 | Season 8"},
        {StorySticker::FakeCompleted, 0, 0, "wardrobe restart info slots download", "Completed"},
    };
    for (const auto& [sticker, season, episode, buttons, text] : cases) {
        Begin(StoryID::AB, season, episode).stiker = sticker;
        OpenMenu();
        Tap("@poster_AB");
        EXPECT_EQ(WorkingButtons(), buttons);
        EXPECT_TRUE(pilot.Sees(text)) << text.toStdString();
    }
    // Another story, with no progress set here, leaves download as the one button that works.
    OpenMenu();
    Tap("@poster_SO");
    EXPECT_EQ(WorkingButtons(), "download");
}

TEST_F(Library, PostersAndThePreviewFollowTheActiveSlot) {
    // The variable belongs to the first slot's save, so "37" on the page tells which slot is being
    // shown.
    Begin(StoryID::AB, 0, 1).UpdateVariableValue("Courage", "37", SerializedVariable::IntegerType);
    OpenMenu();
    Tap("@page_AB");
    Tap("@open");
    EXPECT_TRUE(pilot.Sees("37"));

    Player::CreateSlot(StoryID::AB, 1);
    Player::SetActiveSlot(StoryID::AB, 1);
    Listed(StoryID::AB).LocalSticker = StorySticker::New;
    // The slot and the sticker were changed behind the open views; this signal is what makes them
    // refresh.
    Context().Resolve<Engine::SignalBus>().Fire(ActiveSlotChangedSignal{StoryID::AB});
    // Slots count from zero as well: slot 1 is labelled 2.
    EXPECT_EQ(pilot.Find("@slots")->property("text"), "<sprite=0>2");
    EXPECT_FALSE(pilot.Sees("37"));
    Tap("@back");
    // The new slot has no progress, so the poster view returns to the first episode and loses its
    // "CONTINUE" mark.
    EXPECT_TRUE(pilot.Sees("Episode 1 | Season 1"));
    EXPECT_FALSE(pilot.Sees("CONTINUE"));
}

TEST_F(Library, DownloadsNeedTheOfflineSettingAndAConnection) {
    OpenMenu();
    Tap("@open");
    Tap("@download");
    EXPECT_TRUE(pilot.Sees("first switch on offline mode"));
    Tap("OK");

    // With the setting on, the next obstacle is the connection. The two refusals have different
    // texts, which shows that the setting is examined first.
    SettingsManager::SettingsData().offlineMode = true;
    Context().Resolve<ConnectivityManager>().ForceOfflineMode = true;
    Tap("@download");
    EXPECT_TRUE(pilot.Sees("isn't available offline"));
    Tap("OK");

    Context().Resolve<ConnectivityManager>().ForceOfflineMode = false;
    Tap("@download");
    EXPECT_TRUE(pilot.Sees("Read offline"));
}

TEST_F(Library, ADragGoesToTheViewThatScrollsItsWay) {
    OpenMenu();
    const double top = TopOf("@carousel");
    // This drag covers 280 across and 40 down, so the row takes it and the page must not move. The
    // last drag covers 40 across and 100 up, so it scrolls the page and leaves the row on ML.
    pilot.Drag({400, 300}, {120, 340});
    driver.Advance(2);
    EXPECT_EQ(InTheMiddle(), "AB");
    EXPECT_EQ(TopOf("@carousel"), top);

    // Exactly diagonal, it stays with the row.
    pilot.Drag({100, 450}, {380, 170});
    driver.Advance(2);
    EXPECT_EQ(InTheMiddle(), "ML");
    EXPECT_EQ(TopOf("@carousel"), top);

    pilot.Drag({270, 400}, {230, 300});
    driver.Advance(2);
    EXPECT_EQ(InTheMiddle(), "ML");
    // The carousel may have scrolled right out of sight; zero then stands for its position.
    EXPECT_LT(pilot.Sees("@carousel") ? TopOf("@carousel") : 0, top);
}

TEST_F(Library, AfterADragThatSnapsBackOneTapOpensOnePopUp) {
    OpenMenu();
    // At 18 units the drag is too short to change the story, so the row returns to ML.
    pilot.Drag({300, 300}, {282, 300});
    driver.Advance(2);
    Tap("@page_ML");
    Tap("@swipeInfo");
    // Counting the pop-ups catches a tap that is handled twice, which a mere check for visibility
    // would miss.
    EXPECT_EQ(runtime->Scenes().Active()->Root().FindAll<StoryAdditionalInformation>().size(), 1U);
}

TEST_F(Library, AShortOrEmptyCatalogueLeavesNoButtonWithoutAStory) {
    auto& stories = Context().Resolve<StoryList>().Stories;
    // The catalogue is cut down before any menu exists, so no view was built from the stories that
    // are erased.
    std::erase_if(stories, [](const Story& story) { return story.Id != StoryID::ML; });
    OpenMenu();
    EXPECT_FALSE(pilot.Sees("@poster_ML"));
    Tap("@open");
    // With ML as the only story, its preview is reached from the row, and slots is not among its
    // working buttons.
    EXPECT_EQ(WorkingButtons(), "play info download");

    // Leaves the menu before the catalogue is emptied, so that no open view still refers to a
    // story being destroyed.
    Await(runtime->Scenes().Load("Empty", [](Engine::Scene&) {}));
    stories.clear();
    OpenMenu();
    EXPECT_FALSE(pilot.Sees("@open"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Library, ATabletHasThreeColumnsAndAPhoneTwo) {
    for (const auto& [device, columns] : {std::pair("phone", 2), std::pair("tablet", 3)}) {
        // The detector takes the stored type when it is initialized, and the menu is built for the
        // type known at that moment, so all three steps are repeated for each device.
        Engine::Preferences::SetString("device_type", device);
        Context().Resolve<Ui::DeviceTypeDetector>().Initialize();
        OpenMenu();
        EXPECT_EQ(runtime->Scenes().Active()->Root().Find<Ui::Widget>()->Child("posters").property("columns"), columns);
    }
}

TEST_F(Library, TheInformationDependsOnTheTypeOfStory) {
    // Builds the pop-up without a menu and returns its text, so every call reflects the language
    // and the catalogue of that moment.
    const auto informationOf = [this](StoryID story) {
        const StoryAdditionalInformation information({.storyID = story}, Context().Resolve<StoryList>());
        return information.property("text").toString().toStdString();
    };
    EXPECT_THAT(informationOf(StoryID::AB), HasSubstr("</b>\n2 episodes | Season 1\n1 episode | Season 2\n\n"));
    EXPECT_THAT(informationOf(StoryID::ML), HasSubstr("</b> 01.12 – 28.02\n\n"));
    EXPECT_EQ(informationOf(StoryID::GC), "");

    Engine::Localization::SetLanguage("Russian");
    // Each pair holds the released and the planned episodes. Season 2 has none released and is
    // left out, which the blank line right after season 1 proves. The number 21 takes the singular
    // in Russian, unlike in English.
    Listed(StoryID::NT).Seasons = {{21, 30}, {0, 8}};
    EXPECT_THAT(informationOf(StoryID::NT), HasSubstr("</b> 21 эпизод | Сезон 1\n\n"));
}

TEST_F(Library, TheRestartOffersOnlySeasonsWithEpisodesAndGoesBackToTheOneChosen) {
    // An empty loading scene gives the confirmed restart somewhere to end without starting an
    // episode.
    runtime->Scenes().Register(SceneKeys::LoadingScreen, [](Engine::Scene&) {});
    // Released and planned episodes by season: the second season is announced but has nothing to
    // read.
    Listed(StoryID::AB).Seasons = {{5, 5}, {0, 5}, {3, 5}};
    // Keeps just the rows that offer a restart, in the order in which they appear.
    const auto rows = [this] { return pilot.Texts().filter(QRegularExpression("^(Current|Choose) ")); };
    const auto openRestart = [this](int season, int episode) {
        Begin(StoryID::AB, season, episode);
        OpenMenu();
        Tap("@poster_AB");
        Tap("@restart");
    };

    // A season that the catalogue lacks has nothing to restart.
    openRestart(3, 0);
    EXPECT_THAT(rows(), testing::ElementsAre("Current episode", "Current season", "Choose season"));
    Tap("Current season");
    Tap("Current episode");
    EXPECT_FALSE(pilot.Sees("Are you sure?"));

    // Index 2 is the third season, and progress 3 is past its three released episodes. There are
    // episodes to choose from, but no current one to restart.
    openRestart(2, 3);
    EXPECT_THAT(rows(), testing::ElementsAre("Current episode", "Current season", "Choose episode", "Choose season"));
    Tap("Current episode");
    EXPECT_FALSE(pilot.Sees("Are you sure?")) << "every released episode has been read";
    Tap("Choose episode");
    EXPECT_THAT(pilot.Texts().filter("Season 3, "),
                testing::ElementsAre("Season 3, Episode 1", "Season 3, Episode 2", "Season 3, Episode 3"));
    Tap("@close");
    Tap("Choose season");
    // Season 2 is skipped, yet season 3 keeps its own number; a choice must therefore map back to
    // the catalogue index and not to its place in this list.
    EXPECT_THAT(pilot.Texts().filter(QRegularExpression("^Season \\d$")), testing::ElementsAre("Season 1", "Season 3"));
    Tap("Season 3");
    Tap("@modalButton0");
    driver.Advance(2);
    const StoryInfo& progress = Player::GetStoryInfo(StoryID::AB);
    // "Season 3" becomes index 2, and the progress starts again at episode 0.
    EXPECT_EQ(std::pair(progress.currentSeason, progress.seasonProgress), std::pair(2, 0));
    EXPECT_FALSE(pilot.Sees("Read again"));
}

TEST_F(Library, ASlotNameIsOneShortLineAndABlankEntryKeepsWhatShows) {
    OpenMenu();
    // The factory comes from the open scene's own context, so the menu has to be loaded first.
    auto& rename = runtime->Scenes().Active()->Context().Resolve<Episodes::TextEnter::Factory>();
    // Line breaks and outer blanks are folded away, and a blank entry gives back the old name. The
    // long entry is cut after 24 characters, and the blank at the cut stays.
    for (const auto& [entry, name] : {std::pair("  Two\n lines ", "Two lines"),
                                      {"\t ", "Save 1"},
                                      {"A name that goes on and on", "A name that goes on and "}}) {
        QString given;
        rename.Create("Save 1", [&given](const QString& text) { given = text; }).Submit(entry);
        EXPECT_EQ(given, name) << entry;
    }
}

TEST_F(Library, TheSkyIsDarkFromElevenUntilEight) {
    using namespace std::chrono_literals;
    const auto midnight = std::chrono::floor<std::chrono::days>(clock.Now());
    // The result 1 means night. The four times sit on both sides of each limit: 8:00 already
    // counts as day and 23:00 already as night.
    for (const auto& [time, night] : {std::pair(7h + 59min, 1), {8h, 0}, {22h + 59min, 0}, {23h, 1}}) {
        clock.Set(midnight + time);
        EXPECT_EQ(TimeSwap().CheckTime(), night) << time.count();
    }
}

} // namespace
} // namespace Tests
