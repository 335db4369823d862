/*
 * Follows an episode from its start or resumption to its end screen and checks energy, coins,
 * saved progress and what is reported to the outside. The fixture binds its fakes before a story
 * is played. Tests then shape a save by editing the player's progress and the episode record in
 * memory, enter the episode, and read the line that comes up. Results that must last are compared
 * with the stored data rather than with the objects in memory.
 */
#include "data/online/ConnectivityManager.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Config.h"
#include "engine/world/Camera.h"
#include "episodes/endings/FinalSeasonUI.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"
#include "tests/support/FakeAdManager.h"
#include "tests/support/FakeOutside.h"
#include "tests/support/StageTest.h"

namespace {

using namespace Data;
using testing::IsEmpty;

class EpisodeLifecycle : public Tests::StageTest {
protected:
    EpisodeLifecycle() {
        Context().BindInstance(config);
        // One object serves all three interfaces, so a test finds whatever they record in one
        // place.
        Context().BindInstance<Narrex::ISceneDoors>(outside);
        Context().BindInstance<Platform::IAnalytics>(outside);
        Context().BindInstance<Episodes::IRatingSignal>(outside);
        Context().BindInstance<Platform::IAdManager>(ads);
        // Binds a manager only where none can be resolved yet, so one that is already bound stays
        // in use.
        if (!Context().TryResolve<ConnectivityManager>()) {
            Context().BindSingle<ConnectivityManager>();
        }
    }

    // The members below are destroyed right after this body and before the base class. The scenes
    // have to go first, because what they hold may still refer to the config and the fakes.
    ~EpisodeLifecycle() override { runtime->Scenes().Shutdown(); }

    void Enter() {
        // StartOrLoad sits alone in the first block, so the commands of Main are 201 to 203: the
        // energy charge, "one" and "brave". A save at 203 resumes at the last.
        Play(R"({"Start": [{"command": "StartOrLoad", "targetBlock": "Main"}],
                 "Main": [{"command": "DiscardEnergyCommand"}, ["Author", "one"], ["Author", "brave {$Courage}"]]})");
    }

    /// Gives the coins that the ending paid.
    int End(const std::string& command) {
        const int before = Currency().Coins();
        // Assigning the whole struct also resets the fields not named here, so every ending starts
        // from the same progress: episode 1, already open.
        Progress() = {.storyID = StoryID::AB, .currentEpisodeOpening = true, .seasonProgress = 1};
        Play((R"({"Main": [{"command": ")" + command + R"("}]})").c_str());
        EXPECT_TRUE(Appears("@toMenu"));
        driver.Advance(1);
        // Taken from the stored data, so coins that were credited but not saved would not count.
        return Stored<PlayerData>("PlayerData")->coins - before;
    }

    // Gives a reference, so tests change the live progress through it; StoredProgress gives a copy
    // of what was saved.
    static StoryInfo& Progress() { return Player::GetStoryInfo(StoryID::AB); }
    StoryInfo StoredProgress() { return *Stored<PlayerData>("PlayerData")->storySlots.at(0).ActiveSlot(); }

    Engine::Config config = Engine::Config::Defaults();
    Tests::FakeOutside outside;
    Tests::FakeAdManager ads;
};

TEST_F(EpisodeLifecycle, AnEpisodeCostsEnergyOnceAndResumesAtItsLine) {
    Enter();
    EXPECT_EQ(Next(), "brave 2");
    // The saved 7 has to win over the 2 shown before, which proves that the second entry restored
    // the record.
    Record().variables.push_back({"Courage", "7", SerializedVariable::IntegerType});
    Enter();
    EXPECT_EQ(Line(), "brave 7");

    // A block name the story does not know sends the reader back to the first line. The energy and
    // event checks below cover all three entries together: one charge, one start event.
    Record().savedBlock = "Renamed";
    Enter();
    EXPECT_EQ(Line(), "one");
    EXPECT_EQ(Currency().Energy(), 2);
    EXPECT_TRUE(StoredProgress().currentEpisodeOpening);
    EXPECT_THAT(outside.events, testing::ElementsAre("storyStart season_0_episode_0"));
}

TEST_F(EpisodeLifecycle, WhatTheSaveNamesAndTheStoryLacksFallsBack) {
    Progress().currentEpisodeOpening = true;
    Record().savedBlock = "Main";
    Record().savedCommand = 203;
    Record().viewID = ".Gone";
    Record().BackgroundID = Record().musicID = Record().soundID = "gone";
    Record().variables.push_back({"Courage", "lots", SerializedVariable::IntegerType});
    Enter();
    EXPECT_EQ(Line(), "brave 2");
    // One message each for the view, the background, the music and the sound. The value "lots" is
    // no integer, so Courage keeps its 2. None of this counts as an error, and the saved line is
    // still reached.
    EXPECT_EQ(log.Lines().filter("is not in this scene").size(), 4);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(EpisodeLifecycle, AViewOfTheEpisodeItselfIsFoundAgainByItsSavedName) {
    // Has to be set before Enter, which builds the scene. The saved name has nothing before its
    // dot, since the view belongs to the episode and not to a background.
    episodeObjects = Engine::ParseJson(R"([{"type": "View", "name": "Right", "position": [3, 0], "viewSize": 2}])");
    Progress().currentEpisodeOpening = true;
    Record().savedBlock = "Main";
    Record().savedCommand = 203;
    Record().viewID = ".Right";
    Enter();
    EXPECT_EQ(Line(), "brave 2");
    EXPECT_EQ(Engine::Camera::Main()->Position().x(), 3);
    EXPECT_TRUE(log.Lines().filter("is not in this scene").isEmpty());
}

TEST_F(EpisodeLifecycle, ASaveInABlockThatWasRenamedPlaysFromTheBeginningAndIsNotChargedAgain) {
    const int energy = Currency().Energy();
    Progress().currentEpisodeOpening = true;
    Record().savedBlock = "MainAsItWasCalled";
    // In Main this number would mean the second line. Because the block is unknown the number must
    // not be used either, and the story begins at "one".
    Record().savedCommand = 203;
    Enter();
    EXPECT_EQ(Line(), "one");
    EXPECT_EQ(Next(), "brave 2");
    EXPECT_EQ(Currency().Energy(), energy);
}

TEST_F(EpisodeLifecycle, TheFirstChangeAfterTheSavedLineStepsBackToWhatTheRestorePutInPlace) {
    Progress().currentEpisodeOpening = true;
    Record().savedBlock = "Main";
    // The save stands at "one", before the commands that change the background and the music. Blue
    // and "second" therefore come from the restore alone.
    Record().savedCommand = 201;
    Record().BackgroundID = "blue";
    Record().musicID = "second";
    Play(R"({"Start": [{"command": "StartOrLoad", "targetBlock": "Main"}],
             "Main": [["Author", "one"], {"command": "SetBackground", "background": "red"},
                      {"command": "PlayMusic", "audioClip": "audio/first"}, ["Author", "two"]]})");
    EXPECT_EQ(Line(), "one");
    EXPECT_EQ(Next(), "two");
    EXPECT_EQ(std::pair(Record().BackgroundID, Record().musicID), std::pair(QString("red"), QString("first")));
    EXPECT_EQ(Back(), "one");
    // Stepping back over both changes must bring back the restored values, not an empty start. The
    // check below asks the music source itself, since the record could be right while the wrong
    // clip plays.
    EXPECT_EQ(std::pair(Record().BackgroundID, Record().musicID), std::pair(QString("blue"), QString("second")));
    EXPECT_EQ(Narrex::NarrexManager::Instance()->GetMusicManager().MusicSource().Clip().name, "second");
}

TEST_F(EpisodeLifecycle, ALaterEpisodeCarriesStatsIntoTheFlowchartAndTheSlot) {
    Progress().seasonProgress = 1;
    Record().variables.push_back({"Courage", "5", SerializedVariable::IntegerType});
    Enter();
    EXPECT_EQ(Next(), "brave 5");
    EXPECT_EQ(StoredProgress().variables.at(0).value, "5");
}

TEST_F(EpisodeLifecycle, EachEndingPaysAndStoresItsProgress) {
    // Holds the coins for the first and for a repeated completion, followed by the season, episode
    // and sticker that must be stored. FinalEpisode moves episode 1 to 2, FinalSeason goes to
    // season 1 and episode 0, and the story endings stay at 1 but set a sticker.
    struct Case {
        const char* command;
        int first, again, season, episode;
        StorySticker sticker;
    };
    using enum StorySticker;
    const int seasonReward = Context().Resolve<GameBalance>().GetFinalSeasonCount();
    int signalled = 0;
    outside.EndEpisodeSignal.Subscribe(owner, [&](int episodes) { signalled += episodes; });
    for (const Case& ending :
         {Case{"FinalEpisode", 2, 2, 0, 2, None}, Case{"FinalSeason", seasonReward, 10, 1, 0, None},
          Case{"FinalStory", 100, 10, 0, 1, Completed}, Case{"FinalSpecial", 0, 0, 0, 1, Completed},
          Case{"FakeFinalStory", 25, 2, 0, 1, FakeCompleted}}) {
        SCOPED_TRACE(ending.command);
        // Without this an earlier case could make the next ending count as a repeat. It is not
        // cleared before the second End, which has to pay the smaller repeat sum where there is
        // one.
        Player::StoryData().finalIDs.clear();
        EXPECT_EQ(End(ending.command), ending.first);
        const StoryInfo stored = StoredProgress();
        EXPECT_EQ(std::tuple(stored.currentEpisodeOpening, stored.currentSeason, stored.seasonProgress, stored.stiker),
                  std::tuple(false, ending.season, ending.episode, ending.sticker));
        EXPECT_EQ(pilot.Sees("Coins"), ending.first > 0);
        EXPECT_EQ(End(ending.command), ending.again);
    }
    // Five endings, each played twice, add up to ten.
    EXPECT_EQ(signalled, 10);
}

TEST_F(EpisodeLifecycle, OfflineAnEndingPaysNothingButCounts) {
    Context().Resolve<ConnectivityManager>().ForceOfflineMode = true;
    EXPECT_EQ(End("FinalStory"), 0);
    // The sticker and the final id are stored although no coins are paid.
    EXPECT_EQ(StoredProgress().stiker, StorySticker::Completed);
    EXPECT_TRUE(Stored<StoryData>("StoryData/AB")->HasFinalID(1));
}

TEST_F(EpisodeLifecycle, TheEndScreensAdPaysOnceAndNeverLeavesTheGameSilent) {
    End("FinalEpisode");
    const int before = Currency().Coins();
    const int reward = Context().Resolve<GameBalance>().GetAdRewardCount();
    const QQuickItem& button = *pilot.Find("@endingAd");
    // The place is remembered before the first tap so that the second can hit the same spot even
    // if the button is gone by then. Two taps must still show one ad.
    const QPointF place = button.mapToScene(button.boundingRect().center());
    pilot.TapAt(place);
    pilot.TapAt(place);
    ads.Finish();
    driver.Step();
    EXPECT_EQ(ads.shows, 1);
    EXPECT_EQ(Currency().Coins(), before + reward);
    // The end screen shows one sum: the 2 coins of the ending plus the reward of the ad.
    EXPECT_TRUE(pilot.Sees(Engine::Format("+ {0}", 2 + reward)));
    EXPECT_FALSE(pilot.Sees("@endingAd"));

    End("FinalEpisode");
    pilot.Tap("@endingAd");
    EXPECT_EQ(Engine::Mixer::Current().GlobalVolume, 0);
    // The ad is never finished here. Leaving the scene has to bring the volume back, or the rest
    // of the game would stay silent.
    LoadScene();
    EXPECT_EQ(Engine::Mixer::Current().GlobalVolume, 1);
}

TEST_F(EpisodeLifecycle, TheSeasonScreenKeepsTheCoinsForLast) {
    Load(R"({"Main": []})");
    Episodes::FinalSeasonUI::Factory(runtime->Scenes().Active()->Context()).Create(7, {{"Patience", "3"}});
    ASSERT_TRUE(Appears("Patience"));
    // The stat comes up first and the coins must still be missing at that moment; the next check
    // waits for them to follow.
    EXPECT_FALSE(pilot.Sees("+ 7"));
    EXPECT_TRUE(Appears("+ 7"));
}

} // namespace
