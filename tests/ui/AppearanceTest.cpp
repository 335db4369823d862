/*
 * Checks how theme, language and device type follow from stored settings and from what the system
 * reports. The tests change the shared settings record or the fake display, then make a scene, tap
 * a button or ask a provider, and look at the outcome. Several load scenes in a row, because the
 * moment at which a value is read matters as much as the value.
 */
#include "data/settings/SettingsManager.h"
#include "engine/files/Preferences.h"
#include "platform/display/IDisplay.h"
#include "tests/support/UiTest.h"
#include "ui/device/AndroidDeviceTypeProvider.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeButton.h"
#include "ui/window/LocalizationRoot.h"

#include <QScopeGuard>

namespace Ui {
namespace {

namespace Localization = Engine::Localization;

struct FakeDisplay : Platform::IDisplay {
    QSize Pixels() const override { return pixels; }
    double DotsPerInch() const override { return dpi; }
    std::optional<bool> IsDarkMode() const override { return dark; }

    QSize pixels;
    double dpi = 0;
    // Empty means that the system gives no answer, which an automatic theme takes as dark.
    std::optional<bool> dark;
};

struct Appearance : Tests::UiTest {
    // Settings() reads through this manager, so it must be bound before a test body runs.
    Appearance() { Context().BindNewObject<Data::SettingsManager>(); }

    static Data::SettingsData& Settings() { return Data::SettingsManager::SettingsData(); }

    FakeDisplay display;
};

TEST_F(Appearance, TheThemeButtonStepsRoundAndTemplatesFollow) {
    // This stored value is expected to show as Night, and the steps from it lead to Auto and then
    // Day. The display is light, so the step to Auto visibly changes the page.
    Settings().themeStyle = "Sepia";
    display.dark = false;
    Project().Root().Add<Theme>(&display);
    Widget& page = ShowTemplate("tests/ui/templates/Utilities.qml");
    page.AddAt<ThemeButton>("inset");
    EXPECT_TRUE(pilot.Sees("Night") && page.Child("moon").isVisible());

    pilot.Tap("@themeNext");
    EXPECT_EQ(Settings().themeStyle, "Auto");
    EXPECT_FALSE(page.Child("moon").isVisible());
    EXPECT_EQ(page.Child("themed").property("color"), QColor(Qt::white));
    EXPECT_EQ(page.Child("sky").property("source").toUrl().fileName(), "sun.png");

    pilot.Tap("@themeNext");
    EXPECT_TRUE(pilot.Sees("Day"));
    pilot.Tap("@themePrevious");
    EXPECT_TRUE(pilot.Sees("Automatic"));
}

// The mode outlives the scene whose theme chose it, so a screen between two scenes keeps its colours.
TEST_F(Appearance, AnAutomaticThemeAsksTheSystemWhenItsSceneIsMade) {
    Settings().themeStyle = "Auto";
    const auto withTheme = [&](Engine::Scene& scene) { scene.Add<Theme>(&display); };
    LoadScene(withTheme);
    EXPECT_TRUE(Theme::CurrentThemeMode()) << "no answer means dark";
    display.dark = false;
    // A frame passes with the new answer, yet the mode stays dark: only the next scene's theme
    // asks again.
    driver.Step();
    EXPECT_TRUE(Theme::CurrentThemeMode());

    LoadScene(withTheme);
    EXPECT_FALSE(Theme::CurrentThemeMode());
    LoadScene();
    EXPECT_EQ(Theme::Instances(), nullptr);
    EXPECT_FALSE(Theme::CurrentThemeMode());
    // The light mode found for "Auto" is not written back as the player's choice.
    EXPECT_EQ(Settings().themeStyle, "Auto");
}

TEST_F(Appearance, TheStoredLanguageAppliesFromTheSecondSceneAndOnlyAChoiceIsStored) {
    // The default locale belongs to the whole process. The guard takes the old one before the next
    // line changes it and puts it back even if the test ends early.
    const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale("ru_RU"));
    Settings().currentLanguage = "English";
    Project().Add<LocalizationRoot>();

    LoadScene();
    EXPECT_EQ(Localization::Language(), "Russian");
    LoadScene();
    EXPECT_EQ(Localization::Language(), "English");

    Localization::SetLanguage("Russian");
    EXPECT_EQ(Settings().currentLanguage, "Russian");
}

TEST_F(Appearance, ATabletIsEightInchesOrThePlayersChoice) {
    const auto isTablet = [&](QSize pixels, double dpi) {
        display.pixels = pixels;
        display.dpi = dpi;
        return AndroidDeviceTypeProvider(display).IsTablet();
    };
    // At 240 dots per inch this screen measures 5 by 8 inches. The next is about 2.6 by 5.7, and a
    // density of 0 gives no size to judge by.
    EXPECT_TRUE(isTablet({1200, 1920}, 240));
    EXPECT_FALSE(isTablet({1080, 2400}, 420));
    EXPECT_FALSE(isTablet({1200, 1920}, 0));
    Engine::Preferences::SetString("device_type", "Tablet");
    EXPECT_TRUE(isTablet({1080, 2400}, 420));
    // A stored choice overrides the size both ways: "Tablet" made the small screen a tablet, and
    // another word makes the large one none.
    Engine::Preferences::SetString("device_type", "watch");
    EXPECT_FALSE(isTablet({1200, 1920}, 240));
}

} // namespace
} // namespace Ui
