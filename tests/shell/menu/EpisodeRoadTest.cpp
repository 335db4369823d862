/*
 * Follows an episode or a wardrobe from the request in the menu through the checks on energy,
 * release, saves and downloaded content to the loading screen, and on to the scene or back to the
 * menu. A granted request leaves its scene and extra keys in the shared CoverSave, which the
 * loading screen would read next; a refused one leaves the scene empty and shows a message.
 * Content comes from simulated hosts: a catalogue must be published before the content service is
 * initialized and told to load it, and a file that is listed but not published makes its download
 * fail.
 */
#include "data/database/DBProcessor.h"
#include "data/online/ConnectivityManager.h"
#include "data/settings/LocalConfigService.h"
#include "data/storage/LocalFileHelper.h"
#include "data/sync/SyncRegistry.h"
#include "engine/content/ContentSystem.h"
#include "episodes/covers/Cover.h"
#include "episodes/delivery/ContentKeyTracker.h"
#include "episodes/delivery/IDownloadQueue.h"
#include "episodes/downloads/DownloadMenu.h"
#include "episodes/loading/ContentScenes.h"
#include "episodes/loading/CoverSave.h"
#include "episodes/loading/EpisodeLoader.h"
#include "episodes/loading/LoadScene.h"
#include "episodes/loading/LoadingScreen.h"
#include "episodes/saves/ISaveDataLoader.h"
#include "platform/display/IScreenSleep.h"
#include "tests/shell/menu/MainMenuTest.h"

namespace Tests {
namespace {

using namespace Data;
using namespace Episodes;
using testing::UnorderedElementsAre;

class EpisodeRoad : public MainMenuTest {
protected:
    EpisodeRoad() {
        // The loading screen is an empty scene here, so a granted request stops there and what was
        // handed over can be examined.
        runtime->Scenes().Register(SceneKeys::LoadingScreen, [](Engine::Scene&) {});
    }

    EpisodeLoader& Loader() { return runtime->Scenes().Active()->Context().Resolve<EpisodeLoader>(); }

    /// The scene that is handed to the loading screen, if any.
    QString Play(StoryID story) {
        OpenMenu();
        // Cleared first, so that a refused request gives an empty name and not the scene of an
        // earlier one.
        CoverSave::Current() = {};
        Loader().LoadEpisode({.storyID = story});
        driver.Advance(1);
        return CoverSave::Current().Scene;
    }

    // Being tracked and being downloaded are separate marks, and this sets both. It puts no files
    // in place, so a loaded catalogue can still find the content missing.
    void MarkDownloaded(const QString& key) {
        Context().Resolve<ContentKeyTracker>().AddKey(key);
        Context().Resolve<ContentKeyTracker>().AddDownloadKey({key});
    }

    /// Puts a catalogue of AB on the host, with one scene for each size, and has it loaded.
    void LoadCatalogue(const QString& host, const std::vector<qint64>& sizes) {
        // The size serves as the key and the file name: 5 gives the key "5" with "5.json" of five
        // spaces. Only the catalogue is published, so a test that wants a download to succeed must
        // publish the file itself.
        Engine::Catalog catalog{.location = "{AB_ExtraCatalogURL}"};
        for (const qint64 size : sizes) {
            const QString key = QString::number(size);
            catalog.files[key + ".json"] = Engine::CatalogFile::Describing(key + ".json", QByteArray(size, ' '));
            catalog.keys[key] = {key + ".json"};
        }
        Offer(host, catalog);
    }

    void Offer(const QString& host, const Engine::Catalog& catalog) {
        // The catalogue has to be on the host before the service starts, because the two awaited
        // calls below fetch from there.
        Publish(Bucket(host) + "/AB/Android/catalog_1.0.json", catalog.Serialize());
        IContentService& content = Context().Resolve<ContentServiceResolver>().GetGlobalService();
        Await(content.InitializeAsync());
        Await(content.LoadExtraCatalogAsync("AB"));
    }

    QString Bucket(const QString& host) {
        return host + "/quillmere-" + Context().Resolve<LocalConfigService>().ContentDelivery;
    }
};

TEST_F(EpisodeRoad, WithoutEnergyOnlyAnOpenedEpisodeOrASpecialIssueStarts) {
    // Spends exactly what is there, so no energy is left for either story.
    Await(Currency().TrySpendEnergy(Currency().Energy()));
    EXPECT_EQ(Play(StoryID::ML), "ML_1_1");
    EXPECT_EQ(Play(StoryID::AB), "");
    EXPECT_FALSE(pilot.Sees("@loadingScene"));
    Tap("Back");

    StoryInfo& progress = Player::GetStoryInfo(StoryID::AB);
    progress.currentEpisodeOpening = true;
    progress.seasonProgress = 1;
    // Seasons and progress count from 0 and scene names from 1, so season 0 with progress 1 is
    // AB_1_2. It was already opened and needs no energy.
    EXPECT_EQ(Play(StoryID::AB), "AB_1_2");
    EXPECT_EQ(CoverSave::Current().ExtraKeys, QStringList{"ABWardrobe"});
}

TEST_F(EpisodeRoad, AnEpisodeThatIsNotOutLeavesTheMenuUsable) {
    // The first pair is an episode not yet out in a season that exists, the second a season beyond
    // the list.
    for (const auto& [season, episode] : {std::pair(0, 2), {7, 0}}) {
        Player::GetStoryInfo(StoryID::AB).currentSeason = season;
        Player::GetStoryInfo(StoryID::AB).seasonProgress = episode;
        EXPECT_EQ(Play(StoryID::AB), "");
        EXPECT_FALSE(pilot.Sees("@loadingScene"));
    }
}

TEST_F(EpisodeRoad, OfflineBothScenesMustBeThereAndTheSavesAreMarkedForTheServer) {
    Context().Resolve<ConnectivityManager>().ForceOfflineMode = true;
    Context().Resolve<ContentServiceResolver>().Resolve(false);
    // The episode alone is not enough: its wardrobe is still missing, so the request is refused.
    MarkDownloaded("AB_1_1");
    EXPECT_EQ(Play(StoryID::AB), "");
    Tap("OK");

    // No catalogue is cached, so the wardrobe's road fails after it has marked its record.
    MarkDownloaded("ABWardrobe");
    Loader().LoadWardrobe(StoryID::AB, SceneKeys::MainMenu);
    driver.Advance(1);
    EXPECT_FALSE(pilot.Sees("@loadingScene"));
    Tap("Back");
    EXPECT_THAT(Await(SyncRegistry::GetAll()), UnorderedElementsAre("WardrobeData/AB"));

    EXPECT_EQ(Play(StoryID::AB), "AB_1_1");
    // The wardrobe's mark from the failed visit is still there, and playing adds the story and the
    // episode reached.
    EXPECT_THAT(Await(SyncRegistry::GetAll()),
                UnorderedElementsAre("WardrobeData/AB", "StoryData/AB", "EpisodeData/AB/0/0/0"));
}

TEST_F(EpisodeRoad, AWardrobeRecordThatCannotBeReadLeavesTheMenuAndTheRecordInPlace) {
    OpenMenu();
    // Kept to show that a failed load does not replace the record in memory.
    const auto wardrobe = Player::Instance().wardrobeData;
    // With this ID the record cannot be read, whatever is stored.
    DBProcessor::SetLocalUserID("..");
    Loader().LoadWardrobe(StoryID::AB, SceneKeys::MainMenu);
    driver.Advance(5);
    EXPECT_TRUE(pilot.Sees(Engine::Localization::Translate("Internet")));
    EXPECT_FALSE(pilot.Sees("@loadingScene"));
    EXPECT_EQ(Player::Instance().wardrobeData, wardrobe);
    Tap("Back");
    EXPECT_EQ(runtime->Scenes().ActiveName(), SceneKeys::MainMenu);
}

TEST_F(EpisodeRoad, ARecordThatTheDeviceWillNotGiveBackNamesTheDeviceAndStaysInPlace) {
    OpenMenu();
    DBProcessor::SetLocalUserID("ann");
    const QString record = LocalFileHelper::GetFullPath("users/ann/WardrobeData/AB.json");
    ASSERT_TRUE(QDir().mkpath(record)); // Read, it fails as a broken disk does.
    Loader().LoadWardrobe(StoryID::AB, SceneKeys::MainMenu);
    driver.Advance(5);
    EXPECT_TRUE(pilot.Sees(Engine::Localization::Translate("Storage.Unreadable")));
    EXPECT_FALSE(pilot.Sees(Engine::Localization::Translate("Internet")));
    // A record that cannot be read is not treated as a damaged one: it is neither moved aside nor
    // replaced.
    EXPECT_TRUE(QFileInfo(record).isDir());
    EXPECT_FALSE(QFileInfo::exists(record + ".damaged"));
    Tap("Back");
    EXPECT_EQ(runtime->Scenes().ActiveName(), SceneKeys::MainMenu);
}

TEST_F(EpisodeRoad, OfflineADownloadThatTheCatalogueHasOutgrownCountsAsMissing) {
    Engine::Catalog catalog{.location = "{AB_ExtraCatalogURL}"};
    // The catalogue lists story.json for both keys, but the file is not on the device yet. The
    // marks set below are therefore not enough to play offline.
    catalog.files["story.json"] = Engine::CatalogFile::Describing("story.json", "{}");
    for (const QString key : {"AB_1_1", "ABWardrobe"}) {
        catalog.keys[key] = {"story.json"};
        MarkDownloaded(key);
    }
    Publish(Bucket("primary") + "/ping.txt", "ok");
    Offer("primary", catalog);
    // The service is resolved anew after each switch, since the choice of service depends on the
    // connection.
    const auto goOffline = [&](bool offline) {
        Context().Resolve<ConnectivityManager>().ForceOfflineMode = offline;
        Await(Context().Resolve<ContentServiceResolver>().Resolve(!offline).InitializeAsync());
    };

    goOffline(true);
    EXPECT_EQ(Play(StoryID::AB), "");
    EXPECT_TRUE(pilot.Sees(Engine::Localization::Translate("Offline.Episode_missing")));
    Tap("OK");
    Loader().LoadWardrobe(StoryID::AB, SceneKeys::MainMenu);
    driver.Advance(1);
    EXPECT_TRUE(pilot.Sees(Engine::Localization::Translate("Offline.Wardrobe_missing")));
    Tap("OK");

    goOffline(false);
    Publish(Bucket("primary") + "/AB/Android/story.json", "{}");
    // Both keys share story.json, so downloading the episode completes the wardrobe as well.
    ASSERT_TRUE(Await(Context().Resolve<IDownloadQueue>().DownloadAsync({"AB_1_1"})));
    goOffline(true);
    EXPECT_EQ(Play(StoryID::AB), "AB_1_1");
}

TEST_F(EpisodeRoad, ADownloadCountsOnlyOnceTheSavesReachedSoFarHaveArrived) {
    struct Saves final : ISaveDataLoader {
        Engine::Task<SaveDataLoadResult> LoadAsync(StoryID, int season, std::vector<int> episodes, bool) override {
            QStringList indexes;
            std::ranges::transform(episodes, std::back_inserter(indexes),
                                   [](int index) { return QString::number(index); });
            // Noted before the failure, so a call that throws can be checked too. An entry reads
            // season, colon, episodes.
            fetched += QString::number(season) + ':' + indexes.join(',');
            if (fails) {
                throw Engine::Error("The saved StoryData could not be read.");
            }
            co_return {};
        }
        QStringList fetched;
        bool fails = true;
    } saves;
    struct Queue final : IDownloadQueue {
        Engine::Task<int> GetSizeMbAsync(QStringList) override { co_return 0; }
        // Reports success without fetching anything, so a failure in this test can only come from
        // the saves.
        Engine::Task<bool> DownloadAsync(QStringList keys) override {
            asked = keys;
            co_return true;
        }
        Engine::Task<DownloadQueueResult> DownloadQueueResultAsync(QStringList) override { co_return {}; }
        double GetProgress() const override { return 1; }
        QStringList asked;
    } queue;
    Publish(Bucket("primary") + "/ping.txt", "ok");
    Offer("primary", {.location = "{AB_ExtraCatalogURL}"});
    auto& keys = Context().Resolve<ContentKeyTracker>();
    for (const QString key : {"AB_1_1", "AB_1_3", "AB_2_2", "ABWardrobe"}) {
        keys.AddKey(key); // As the queue does before it downloads.
    }
    Listed(StoryID::AB).Seasons = {{3, 3}, {2, 2}};
    StoryInfo& progress = Player::GetStoryInfo(StoryID::AB);
    // The reader has reached the first episode of the second season, so saves are due for the
    // three of season 0 and for one of season 1.
    progress.currentSeason = 1;
    progress.seasonProgress = 0;
    Await(runtime->Scenes().Load("Downloads", [&](Engine::Scene& scene) {
        scene.Context().BindInstance<ISaveDataLoader>(saves);
        scene.Context().BindInstance<IDownloadQueue>(queue);
        scene.Context().BindSingle<DownloadMenu::Factory>();
    }));
    runtime->Scenes().Active()->Context().Resolve<DownloadMenu::Factory>().Create(StoryID::AB, Listed(StoryID::AB));
    driver.Advance(1);

    // Rows are numbered from 0 across the seasons: three belong to the first, so row 4 is AB_2_2.
    Tap("@episode4");
    Tap("@downloadSelected");
    EXPECT_TRUE(pilot.Sees("The download failed"));
    EXPECT_FALSE(pilot.Sees("@plug"));
    // The queue succeeded, yet without the saves the key must not count as downloaded.
    EXPECT_FALSE(keys.HashKey("AB_2_2"));
    // The first season's saves failed, so the second season's were not asked for.
    EXPECT_THAT(saves.fetched, testing::ElementsAre("0:0,1,2"));
    Tap("OK");

    saves.fails = false;
    saves.fetched.clear();
    Tap("@episode2");
    Tap("@downloadSelected");
    // AB_2_2 is still selected from the failed attempt, so the new tap only adds row 2, AB_1_3.
    // The wardrobe comes along without being picked.
    EXPECT_THAT(queue.asked, testing::ElementsAre("AB_1_3", "AB_2_2", "ABWardrobe"));
    EXPECT_THAT(saves.fetched, testing::ElementsAre("0:0,1,2", "1:0"));
    EXPECT_TRUE(pilot.Sees("You can now read these episodes offline"));
    EXPECT_FALSE(pilot.Sees("@downloadSelected"));
    EXPECT_TRUE(keys.HashKey("AB_1_3") && keys.HashKey("AB_2_2") && keys.HashKey("ABWardrobe"));
    // Tracked like the others but not selected, so it gains no download mark.
    EXPECT_FALSE(keys.HashKey("AB_1_1"));
}

TEST_F(EpisodeRoad, TheBarIsFullForAFrameBeforeTheSceneChanges) {
    LoadingScreen* loading = nullptr;
    Await(runtime->Scenes().Load("Loading", [&](Engine::Scene& scene) { loading = &scene.Add<LoadingScreen>(); }));
    // The pointer turns null when the interface is destroyed, which is how the loop below notices
    // that the loading scene is gone.
    const QPointer ui = loading->property("ui").value<LoadingUI*>();
    QString lastShown;
    loading->Loader(SceneKeys::MainMenu);
    ASSERT_TRUE(driver.StepUntil([&] {
        // Keeps the last percentage seen while the interface lived; reading it after the scene
        // change would be too late.
        lastShown = ui ? ui->property("percentage").toString() : lastShown;
        return !ui;
    }));
    EXPECT_EQ(lastShown, "100%");
}

TEST_F(EpisodeRoad, InRussiaTheMirrorServesAndSizesAreRoundedUp) {
    SettingsManager::SettingsData().geoLocation = "RU";
    Publish(Bucket("primary") + "/ping.txt", "ok");
    // The catalogue is on the mirror alone, although the primary host answers its ping, so any
    // sizes found must come from the mirror.
    LoadCatalogue("mirror", {1, 1048576, 1048577});
    EXPECT_FALSE(log.Contains("Primary URL"));

    auto& queue = Context().Resolve<IDownloadQueue>();
    // 1048576 bytes are exactly one megabyte, and one byte more counts as two. A key that needs no
    // download gives 0 and an unknown one gives -1.
    for (const auto& [key, megabytes] :
         {std::pair("1", 1), {"1048576", 1}, {"1048577", 2}, {"MainMenu", 0}, {"Unknown", -1}}) {
        EXPECT_EQ(Await(queue.GetSizeMbAsync({key})), megabytes) << key;
    }
}

TEST_F(EpisodeRoad, OneCallSizesAndDownloadsAndRecordsEveryKey) {
    Publish(Bucket("primary") + "/ping.txt", "ok");
    LoadCatalogue("primary", {5, 1048577});
    Publish(Bucket("primary") + "/AB/Android/1048577.json", QByteArray(1048577, ' '));
    auto& queue = Context().Resolve<IDownloadQueue>();
    struct Case {
        QStringList keys;
        bool allSucceeded;
        int sizeMb;
    };
    // An empty list succeeds at once. "5" has a size, rounded up to 1, but its file was not
    // published and so it fails. The large file counts as 2 the first time and as 0 the second,
    // when it is already stored.
    for (const Case& call : {Case{{}, true, 0}, Case{{"Unknown"}, false, 0}, Case{{"5"}, false, 1},
                             Case{{"1048577"}, true, 2}, Case{{"1048577"}, true, 0}}) {
        const DownloadQueueResult result = Await(queue.DownloadQueueResultAsync(call.keys));
        EXPECT_EQ(std::pair(result.AllSucceeded, result.SizeMb), std::pair(call.allSucceeded, call.sizeMb))
            << call.keys.join(',').toStdString();
    }
    // Keys are tracked even when their download failed.
    EXPECT_THAT(Context().Resolve<ContentKeyTracker>().GetTrackedKeys(),
                testing::IsSupersetOf({"Unknown", "5", "1048577"}));
}

TEST_F(EpisodeRoad, TheScreenStaysAwakeUntilAFailedDownloadEndsInTheMenu) {
    struct Screen : Platform::IScreenSleep {
        void SetNeverSleep(bool on) override { awake = on; }
        bool awake = false;
    } screen;
    Publish(Bucket("primary") + "/ping.txt", "ok");
    LoadCatalogue("primary", {5});

    LoadingScreen* loading = nullptr;
    Await(runtime->Scenes().Load("Loading", [&](Engine::Scene& scene) {
        // Bound before the loading screen is added, so that the screen finds this one when it
        // looks for the display.
        scene.Context().BindInstance<Platform::IScreenSleep>(screen);
        loading = &scene.Add<LoadingScreen>();
    }));
    driver.Step();
    EXPECT_TRUE(screen.awake);

    // Its file is listed but not published, so the download is certain to fail.
    loading->Loader("5");
    ASSERT_TRUE(driver.StepUntil([&] { return runtime->Scenes().ActiveName() == SceneKeys::MainMenu; }));
    EXPECT_TRUE(log.Contains("Download failed"));
    // The failure must release the display too, not just a finished download.
    EXPECT_FALSE(screen.awake);
}

TEST_F(EpisodeRoad, AKeyWithoutASizeIsLoadedWithoutOneAndItsFailureEndsInTheMenu) {
    Publish(Bucket("primary") + "/ping.txt", "ok");
    LoadCatalogue("primary", {5});
    LoadingScreen* loading = nullptr;
    Await(runtime->Scenes().Load("Loading", [&](Engine::Scene& scene) { loading = &scene.Add<LoadingScreen>(); }));
    const QPointer ui = loading->property("ui").value<LoadingUI*>();
    QString status;
    loading->Loader("Unknown");
    ASSERT_TRUE(driver.StepUntil([&] {
        // Remembers the last text before the interface goes away, as the check comes after the
        // menu has replaced it.
        status = ui ? ui->property("status").toString() : status;
        return runtime->Scenes().ActiveName() == SceneKeys::MainMenu;
    }));
    // The plain loading text with its dots: no size is shown, since none is known for this key.
    EXPECT_EQ(status, Engine::Localization::Translate("LoadingScreen.Loading") + "<DOTS>...</DOTS>");
    EXPECT_TRUE(log.Contains("[SceneLoader] Error loading Unknown"));
}

TEST_F(EpisodeRoad, TheDirectDoorAsksToRetryASceneThatFailsAndTriesItAgain) {
    OpenMenu();
    // No scene of this name is registered yet, so the first attempt fails and the menu stays
    // active.
    Context().Resolve<LoadingScene::Factory>().Create(true).LoadScene("Later");
    driver.Advance(1);
    EXPECT_TRUE(log.Contains("[LoadingScene] Error loading scene"));
    EXPECT_EQ(runtime->Scenes().ActiveName(), SceneKeys::MainMenu);

    // Registering it now lets the retry succeed, which shows that the same scene is asked for
    // again.
    runtime->Scenes().Register("Later", [](Engine::Scene&) {});
    Tap("Retry");
    EXPECT_EQ(runtime->Scenes().ActiveName(), "Later");
}

TEST_F(EpisodeRoad, ASceneButtonHandsItsSceneToTheLoadingScreen) {
    OpenMenu();
    LoadScene button("NT_1_1", StoryID::NT, Context().Resolve<LoadingScene::Factory>());
    button.Load();
    driver.Advance(1);
    EXPECT_EQ(runtime->Scenes().ActiveName(), SceneKeys::LoadingScreen);
    EXPECT_EQ(CoverSave::Current().Scene, "NT_1_1");
    EXPECT_EQ(CoverSave::Current().StoryID, StoryID::NT);
    // This door hands over the scene by itself, without the wardrobe key that playing from the
    // menu adds.
    EXPECT_TRUE(CoverSave::Current().ExtraKeys.isEmpty());

    Await(LoadScene::LoadLevel(1));
    EXPECT_EQ(runtime->Scenes().ActiveName(), SceneKeys::MainMenu);
    // A level with no scene behind it fails with an error instead of leading somewhere else.
    EXPECT_THROW(Await(LoadScene::LoadLevel(3)), Engine::Error);
}

TEST_F(EpisodeRoad, AMenuThatFailsIsTriedASecondApartAndAsksAfterThreeFailures) {
    int tries = 0;
    runtime->Scenes().Register(SceneKeys::MainMenu, [&](Engine::Scene&) {
        // The first three attempts fail and the fourth would succeed, so the count shows when the
        // automatic attempts end.
        if (++tries <= 3) {
            throw Engine::Error("broken");
        }
    });
    owner.Start(Context().Resolve<ContentScenes>().LoadAsync(SceneKeys::MainMenu));
    driver.Advance(0.5);
    // Half a second in, the second attempt is not due yet.
    EXPECT_EQ(tries, 1);
    driver.Advance(10);
    // Ten seconds leave room for more attempts, but after the third it waits for an answer.
    EXPECT_EQ(tries, 3);

    Tap("Retry");
    driver.Advance(10);
    // The answer starts one more attempt, which succeeds and is not followed by another.
    EXPECT_EQ(tries, 4);
}

} // namespace
} // namespace Tests
