/*
 * Checks that settings outlive a restart only through SaveSettings, that a damaged file or a
 * failing save does not stop the program, and that bad configuration values stay out of error
 * messages. The settings tests start the manager through Boot and compare the file on disk with
 * what the manager holds.
 */
#include "data/settings/LocalConfigService.h"
#include "data/settings/SettingsManager.h"
#include "engine/core/Config.h"
#include "engine/files/FileSystem.h"
#include "tests/support/EngineTest.h"

namespace Tests {
namespace {

using namespace Data;
using testing::HasSubstr;

class SettingsTest : public EngineTest {
protected:
    // Each call is a fresh start of the program: what was not saved before it is gone, and the
    // settings returned come from the file or the defaults.
    SettingsData& Boot() {
        Restart();
        Project().Add<SettingsManager>();
        return SettingsManager::SettingsData();
    }

    Engine::FileSystem files;
    const QString path = folder.filePath("settings.json");
};

TEST_F(SettingsTest, ChangesLastOnlyWhenSaved) {
    EXPECT_THROW(SettingsManager::Instance(), Engine::Error);
    Boot().musicVolume = false;
    EXPECT_TRUE(Boot().musicVolume);
    EXPECT_FALSE(files.Read(path));

    SettingsManager::SettingsData().currentLanguage = "Russian";
    // A second manager is added while the first is alive. After a frame only one is left, and the
    // language set before is still what gets saved.
    Project().Add<SettingsManager>();
    driver.Step();
    SettingsManager::SaveSettings();
    EXPECT_EQ(Project().Root().FindAll<SettingsManager>().size(), 1);
    EXPECT_EQ(files.Read(path), QByteArray(R"({"currentLanguage":"Russian","offlineMode":false,"geoLocation":"",)"
                                           R"("musicVolume":true,"soundVolume":true,"graphicsQuality":true,)"
                                           R"("themeStyle":"Nigth","instantText":true})"));
    EXPECT_EQ(Boot().currentLanguage, "Russian");
}

TEST_F(SettingsTest, ADamagedFileGivesTheDefaultsAndAFailedSaveSaysSo) {
    files.Write(path, R"({"offlineMode":tr)");
    EXPECT_FALSE(Boot().offlineMode);
    // Falling back to the defaults must not overwrite the damaged file.
    EXPECT_EQ(files.Read(path), QByteArray(R"({"offlineMode":tr)"));

    // Nothing can be renamed onto a folder.
    QFile::remove(path);
    QDir().mkdir(path);
    // The failure does not come out as an exception; it shows in the error log and in the missing
    // success message.
    SettingsManager::SaveSettings();
    EXPECT_EQ(log.Errors().size(), 2);
    EXPECT_FALSE(log.Contains("Настройки сохранены: "));
}

TEST(LocalConfigTest, AnUnusableValueIsNamedButNotShown) {
    for (const char* key : {"EncryptionKey", "HmacKey", "SelectedPlatform"}) {
        auto config = Engine::Config::Defaults();
        // The same unusable text goes to one key at a time, so the message has to name that very
        // key. Two of them are keys whose values must not end up in a log.
        config.Override({{key, "hunter2"}}, "test");
        EXPECT_THAT([&] { LocalConfigService{config}; }, testing::ThrowsMessage<Engine::Error>(testing::AllOf(
                                                             HasSubstr(key), testing::Not(HasSubstr("hunter2")))));
    }
}

} // namespace
} // namespace Tests
