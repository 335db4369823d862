/*
 * Covers the settings screen: switches that act at once and are saved later, the smaller version
 * shown within a story, clearing the cache, the links and the support tools. Tests compare three
 * places where a setting shows, namely the live audio sources, the settings in memory and what
 * LoadSettings reads back from storage.
 */
#include "shell/settings/Settings.h"

#include "data/online/ConnectivityManager.h"
#include "engine/content/ContentSystem.h"
#include "engine/files/FileSystem.h"
#include "episodes/delivery/ContentKeyTracker.h"
#include "shell/settings/ClearCache.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"
#include "tests/shell/menu/MainMenuTest.h"

namespace Tests {
namespace {

using Data::SettingsManager;

class SettingsScreen : public MainMenuTest {
protected:
    void OpenSettings() {
        OpenMenu();
        Tap("@settings");
    }

    static const Narrex::MusicManager& Music() { return Narrex::NarrexManager::Instance()->GetMusicManager(); }
    Episodes::ContentKeyTracker& Keys() { return Context().Resolve<Episodes::ContentKeyTracker>(); }
};

TEST_F(SettingsScreen, TheMenuAppliesBothStoredVolumes) {
    // The stored volumes are switches: false becomes volume 0 and true becomes volume 1. Only one
    // is changed, so a mix-up of the two sources would show.
    SettingsManager::SettingsData().soundVolume = false;
    OpenMenu();
    EXPECT_EQ(Music().EffectsSource().Volume(), 0);
    EXPECT_EQ(Music().MusicSource().Volume(), 1);
}

TEST_F(SettingsScreen, AChangeHoldsAtOnceAndIsWrittenWhenTheScreenCloses) {
    // Stays empty until the signal arrives, which tells "no signal" apart from a signal that
    // carries false.
    std::optional<bool> textSpeed;
    Shell::Settings::OnTextSpeedChange().Subscribe(owner, [&](bool on) { textSpeed = on; });
    OpenSettings();
    Tap("@music");
    EXPECT_EQ(Music().MusicSource().Volume(), 0);
    EXPECT_EQ(Music().EffectsSource().Volume(), 1);
    Tap("@sound");
    Tap("@instantText");
    EXPECT_EQ(textSpeed, false);
    // The music is already silent, but storage still holds the old value, because nothing is
    // written before the screen closes.
    EXPECT_TRUE(SettingsManager::LoadSettings().musicVolume);

    Tap("@back");
    const Data::SettingsData stored = SettingsManager::LoadSettings();
    EXPECT_FALSE(stored.musicVolume || stored.soundVolume || stored.instantText);
    EXPECT_FALSE(pilot.Sees("will reload"));
}

TEST_F(SettingsScreen, AStoryOffersOnlyTheThreeSwitchesOverTheScreenItHas) {
    OpenSettings();
    // The story's door opens a second settings view over the first. No tap is involved, so the
    // time it needs is passed by hand.
    Context().Resolve<Narrex::ISettingsDoor>().OpenSettings();
    driver.Advance(1);
    EXPECT_THAT(pilot.Controls(), testing::UnorderedElementsAre("music", "sound", "instantText", "done", "close"));
    EXPECT_NE(pilot.Find("@language"), nullptr) << "the screen beneath stays open";
    Tap("@music");
    // Closing the small view saves too, just as leaving the full screen does.
    Tap("@done");
    EXPECT_FALSE(SettingsManager::LoadSettings().musicVolume);
}

TEST_F(SettingsScreen, ClearingRemovesWhatIsOnDiskAndThenTheKeys) {
    const QString download = folder.filePath("content/files/of-an-earlier-run");
    // The file is written straight to disk, without the content system having loaded it, so
    // clearing has to work from the folder and not from what this run remembers.
    Engine::FileSystem::Current()->Write(download, "picture");
    Keys().AddKey("AB_1_1");
    OpenSettings();
    Tap("@clearCache");
    EXPECT_TRUE(pilot.Sees("have been deleted"));
    EXPECT_FALSE(QFile::exists(download));
    EXPECT_THAT(Keys().GetTrackedKeys(), testing::IsEmpty());
}

TEST_F(SettingsScreen, AFailedClearingKeepsTheKeysAndClaimsNothing) {
    // Only removal fails; every other file operation keeps its usual behaviour, so the error
    // arises exactly at the clearing step.
    struct LockedFiles : Engine::FileSystem {
        void Remove(const QString& path) override { throw Engine::Error("{0} is locked", path); }
    };
    // The locked files are put in place before the content system is built and used.
    Engine::FileSystem::Current() = std::make_shared<LockedFiles>();
    Engine::ContentSystem content(Context().Resolve<Engine::IContentTransport>());
    Keys().AddKey("AB_1_1");

    Project().Add<Shell::ClearCache>(Keys(), content).Clear();
    driver.Advance(1);
    EXPECT_THAT(log.Errors().filter("is locked"), testing::SizeIs(1));
    // Keys are dropped only after the files are gone. Had they been dropped first, the files left
    // on disk would no longer be tracked.
    EXPECT_THAT(Keys().GetTrackedKeys(), testing::ElementsAre("AB_1_1"));
    EXPECT_FALSE(pilot.Sees("have been deleted"));
    // The screen that blocks input during clearing must go away after a failure as well, or the
    // player would be stuck behind it.
    EXPECT_EQ(Project().Root().Find<Ui::PlugScreen>(), nullptr);
}

TEST_F(SettingsScreen, OnlyLinksWithAnAddressAreOfferedAndSupportLearnsWhoWrites) {
    // The privacy link is left without an address, so its button must not appear.
    config.Override({{"links", {{"support", "help@example.org"}, {"terms", "https://example.org/terms"}}}}, "test");
    OpenSettings();
    Tap("@link_terms");
    EXPECT_FALSE(pilot.Sees("@link_privacy"));
    // One installer with a known name, one that yields an empty name, and one shown as it is,
    // whose plus sign must be escaped.
    for (const char* installer : {"com.android.vending", "unknown", "a+b"}) {
        System().installer = installer;
        Tap("@link_support");
    }
    // Decoded, the subject begins "Support v1.0.0 / Android / "; the installer's name and the
    // player's id follow. With an unknown installer the name is empty, but its separators remain.
    const QString mail = "mailto:help@example.org?subject=Support%20v1.0.0%20%2F%20Android%20%2F%20";
    EXPECT_THAT(System().opened,
                testing::ElementsAre("https://example.org/terms", mail + "Google%20Play%20%2F%20tester",
                                     mail + "%20%2F%20tester", mail + "a%2Bb%20%2F%20tester"));
}

TEST_F(SettingsScreen, TheToolsNameThePlayerTheVersionAndTheLog) {
    // The location appears in brackets after the version, so it is set before the screen opens.
    SettingsManager::SettingsData().geoLocation = "NO";
    OpenSettings();
    Tap("@log");
    EXPECT_TRUE(pilot.Sees(folder.filePath("logs.txt")));
    EXPECT_TRUE(pilot.Sees("© Tessaloom Version: 1.0.0"));
    Tap("OK");
    Tap("@clearCacheHelp");
    EXPECT_TRUE(pilot.Sees("frees the space"));
    Tap("OK");

    Tap("@tools");
    EXPECT_TRUE(pilot.Sees("UID: tester DeviceUniqueIdentifier: "));
    EXPECT_TRUE(pilot.Sees("Version: 1.0.0 (NO)"));
    Tap("@copyUid");
    EXPECT_EQ(System().clipboard, "tester");
}

TEST_F(SettingsScreen, OfflineTheMenuSaysSoAndKeepsTheBonusesShut) {
    // The connection is cut before the menu is built, so this covers a start without one and not a
    // loss while the menu is open.
    Context().Resolve<Data::ConnectivityManager>().ForceOfflineMode = true;
    OpenMenu();
    EXPECT_TRUE(pilot.Sees("@offlineIndicator"));
    EXPECT_FALSE(pilot.Sees("@inbox"));
    // Unlike the inbox, the bonus button stays in place and answers with an explanation.
    Tap("@bonus");
    EXPECT_TRUE(pilot.Sees("isn't available offline"));
}

} // namespace
} // namespace Tests
