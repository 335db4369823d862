/*
 * Checks which content keys survive from one run to the next. Boot ends the current run and starts
 * another with a fresh tracker, so a tracker obtained earlier must not be used after it.
 * StoredKeys also boots, then steps a frame so that the files are read, and shows what reached the
 * disk.
 */
#include "episodes/delivery/ContentKeyTracker.h"

#include "engine/files/FileSystem.h"
#include "episodes/delivery/InitialSceneKeySeeder.h"
#include "tests/support/EngineTest.h"

using namespace Episodes;
using testing::UnorderedElementsAre;

namespace {

class ContentKeyTrackerTest : public Tests::EngineTest {
protected:
    /// A new run, whose tracker has only begun to read its files.
    ContentKeyTracker& Boot() {
        // This frame still belongs to the old run, whose tracker may have only begun reading.
        driver.Step();
        Restart();
        Project().Context().BindSingle<ContentKeyTracker>();
        auto& tracker = Project().Context().Resolve<ContentKeyTracker>();
        tracker.Initialize();
        return tracker;
    }

    QStringList StoredKeys() {
        const ContentKeyTracker& tracker = Boot();
        driver.Step();
        return tracker.GetTrackedKeys();
    }
};

TEST_F(ContentKeyTrackerTest, OnlyWhatWasLoadedAndDownloadedIsAvailableOffline) {
    ContentKeyTracker* tracker = &Boot();
    tracker->AddKey("Played");
    tracker->AddKey("Kept");
    // Played was added but never marked as downloaded, so the next run does not report it.
    tracker->AddDownloadKey({"Kept"});
    tracker = &Boot();
    driver.Step();
    EXPECT_TRUE(tracker->HashKey("Kept"));
    EXPECT_FALSE(tracker->HashKey("Played"));

    Await(tracker->ClearAllKeys());
    EXPECT_FALSE(tracker->HashKey("Kept"));
    EXPECT_TRUE(StoredKeys().isEmpty());
}

TEST_F(ContentKeyTrackerTest, AKeyAddedWhileTheFilesAreBeingReadJoinsTheStoredOnes) {
    Boot().AddKey("Old");
    // Added before Old has been read back; storing New must not overwrite it.
    Boot().AddKey("New");
    EXPECT_THAT(StoredKeys(), UnorderedElementsAre("Old", "New"));
}

TEST_F(ContentKeyTrackerTest, TheLegacyFileGoesOnlyOnceItsKeysAreSafe) {
    const QString blocked = folder.filePath("com.qv.data/") + ContentKeyTracker::SaveFileName;
    Engine::FileSystem().Write(ContentKeyTracker::SavePath(), R"({"keys":["Legacy"]})");
    // Turns the new file's path into a folder, so the keys cannot be stored there and the legacy
    // file has to stay.
    Engine::FileSystem().Write(blocked + "/obstacle", "");
    // Called only for the run it performs.
    StoredKeys();
    EXPECT_TRUE(QFile::exists(ContentKeyTracker::SavePath()));

    Engine::FileSystem().Remove(blocked);
    StoredKeys();
    EXPECT_FALSE(QFile::exists(ContentKeyTracker::SavePath()));
    EXPECT_THAT(StoredKeys(), UnorderedElementsAre("Legacy"));

    // An unreadable legacy file must not cost the keys already moved.
    Engine::FileSystem().Write(ContentKeyTracker::SavePath(), "{broken");
    EXPECT_THAT(StoredKeys(), UnorderedElementsAre("Legacy"));
}

TEST_F(ContentKeyTrackerTest, SeedingHappensOnceForEachInstallation) {
    for (const char* key : {"First", "Second"}) {
        Boot();
        // The second run finds the installation already seeded and leaves "Second" out.
        Project().Add<InitialSceneKeySeeder>(QStringList{key});
    }
    EXPECT_THAT(StoredKeys(), UnorderedElementsAre("First"));
}

} // namespace
