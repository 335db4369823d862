/*
 * Writes preferences and reads them back after a restart or straight from preferences.json.
 */
#include "engine/files/Preferences.h"

#include "engine/files/FileSystem.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

namespace Preferences = Engine::Preferences;
using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    Preferences::SetInt("count", 3);
    // A whole number stored as a float must still be read as a float.
    Preferences::SetFloat("volume", 2);
    Preferences::SetString("name", "Мира");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "Мира");
    // The key exists but holds a string, so GetInt returns the given default.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileReadsAsEmptyAndAChangeReachesTheDiskWithoutAnExit) {
    const QString path = folder.filePath("preferences.json");
    // Valid JSON, but not an object: it reads as empty and logs one error.
    Engine::FileSystem().Write(path, "[1, 2]");
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_EQ(log.Errors().size(), 1);

    Preferences::SetInt("count", 3);
    // Frames alone bring the change to disk, with no restart.
    driver.Step(2);
    EXPECT_EQ(Engine::FileSystem().Read(path), QByteArray(R"({"count":3})"));
}

} // namespace
} // namespace Tests
