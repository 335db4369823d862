/*
 * Checks what the installed project container hands out and what it has already built. The first
 * tests compare resolved services with the expected front or named variant, and the root's
 * children with a fixed creation order. The theme test wraps the display in one whose dark mode it
 * controls, then opens the menu repeatedly to see when the system's look or the player's choice
 * decides the theme.
 */
#include "accounts/providers/TokenAuthService.h"
#include "accounts/reconnection/UserDisconnect.h"
#include "data/currency/ConnectivityAwareCurrencyService.h"
#include "data/settings/SettingsManager.h"
#include "data/time/OfflineServerTimeProvider.h"
#include "data/time/OnlineServerTimeProvider.h"
#include "data/time/ServerTimeProxy.h"
#include "economy/ads/networks/AdManagerProxy.h"
#include "economy/ads/networks/AppodealAdManager.h"
#include "economy/ads/networks/YandexAdManager.h"
#include "engine/scene/MainThreadDispatcher.h"
#include "platform/display/IDisplay.h"
#include "tests/shell/menu/MainMenuTest.h"
#include "ui/base/UICanvas.h"
#include "ui/modal/ModalManager.h"
#include "ui/theme/Theme.h"
#include "ui/window/LocalizationRoot.h"

namespace Tests {
namespace {

template <class Made, class Contract>
bool Is(Contract& instance) {
    // Casting a pointer gives null on a mismatch, where a reference cast would throw. Classes
    // derived from Made also pass.
    return dynamic_cast<Made*>(&instance) != nullptr;
}

/// Where each object stands among the project's own, or -1.
template <class Made>
long PlaceOf(const std::vector<Engine::SceneObject*>& objects) {
    const auto found = std::ranges::find_if(objects, [](Engine::SceneObject* object) { return Is<Made>(*object); });
    return found == objects.end() ? -1 : found - objects.begin();
}

using MetaInstallerTest = ProjectTest;

// A consumer given the bare currency service could earn coins in forced offline mode; one given a single time
// provider would keep asking a server that the player chose to do without.
TEST_F(MetaInstallerTest, EachContractWithVariantsAnswersThroughItsFront) {
    Engine::Container& context = Context();

    // Equal addresses prove that the contract and the concrete type lead to one shared proxy,
    // which a type check alone would not show.
    EXPECT_EQ(&context.Resolve<Data::IServerTimeProvider>(), &context.Resolve<Data::ServerTimeProxy>());
    EXPECT_TRUE(Is<Data::OnlineServerTimeProvider>(context.Resolve<Data::IServerTimeProvider>("online")));
    EXPECT_TRUE(Is<Data::OfflineServerTimeProvider>(context.Resolve<Data::IServerTimeProvider>("offline")));

    EXPECT_TRUE(Is<Economy::AdManagerProxy>(context.Resolve<Platform::IAdManager>()));
    EXPECT_TRUE(Is<Economy::YandexAdManager>(context.Resolve<Platform::IAdManager>("YandexAd")));
    EXPECT_TRUE(Is<Economy::AppodealAdManager>(context.Resolve<Platform::IAdManager>("AppodealAd")));

    EXPECT_TRUE(Is<Data::ConnectivityAwareCurrencyService>(context.Resolve<Data::ICurrencyService>()));
    // The second pair of parentheses keeps the comma between the template arguments from splitting
    // the macro's argument.
    EXPECT_NO_THROW((Engine::Named<Accounts::OIDCAuthService, "vk">(context)));
}

TEST_F(MetaInstallerTest, TheProjectWideObjectsAreMadeWhileInstallingInTheirOrder) {
    const std::vector<Engine::SceneObject*> objects = Project().Root().Children();
    const std::vector<long> places{PlaceOf<Ui::LocalizationRoot>(objects),
                                   PlaceOf<Data::SettingsManager>(objects),
                                   PlaceOf<Engine::MainThreadDispatcher>(objects),
                                   PlaceOf<Ui::UICanvas>(objects),
                                   PlaceOf<Ui::ModalManager>(objects),
                                   PlaceOf<Accounts::UserDisconnect>(objects)};
    // A missing object gives -1 and a swapped pair gives, say, 1, 0, so both fail here. With the
    // size check below, six places from 0 to 5 also rule out any further child.
    EXPECT_THAT(places, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(objects.size(), places.size()) << "the theme belongs to each scene";

    // The static accessors reach the very objects that the container hands out.
    EXPECT_EQ(&Data::SettingsManager::Instance(), &Context().Resolve<Data::SettingsManager>());
    EXPECT_EQ(&Ui::ModalManager::Instance(), &Context().Resolve<Ui::ModalManager>());
}

/// A system whose dark mode the test switches.
struct SystemLook final : Platform::IDisplay {
    // Keeps only a reference, so the wrapped display has to outlive this one.
    explicit SystemLook(Platform::IDisplay& desktop) : desktop(desktop) {}

    QSize Pixels() const override { return desktop.Pixels(); }
    double DotsPerInch() const override { return 0; }
    std::optional<bool> IsDarkMode() const override { return dark; }

    Platform::IDisplay& desktop;
    bool dark = false;
};

class SceneTheme : public MainMenuTest {
protected:
    // Has to happen before a test opens the menu, so that the scene's theme already asks the
    // decorated display.
    SceneTheme() { Context().Decorate<Platform::IDisplay, SystemLook>(); }

    // The unchecked cast is valid only because the constructor put SystemLook in front of the
    // contract.
    SystemLook& System() { return static_cast<SystemLook&>(Context().Resolve<Platform::IDisplay>()); }
};

// Only the theme of a new scene asks the system again; the choice in the settings applies at once.
TEST_F(SceneTheme, AnAutomaticThemeFollowsTheSystemAtEachSceneChange) {
    Data::SettingsManager::SettingsData().themeStyle = "Auto";
    OpenMenu();
    EXPECT_FALSE(Ui::Theme::CurrentThemeMode());

    System().dark = true;
    // Time passing within the same scene must not pick up the switch to dark.
    driver.Advance(1);
    EXPECT_FALSE(Ui::Theme::CurrentThemeMode());
    OpenMenu();
    EXPECT_TRUE(Ui::Theme::CurrentThemeMode());

    Tap("@settings");
    // One step from Auto leads to Day. The system is still dark here, so a light theme can only
    // come from the player's choice.
    Tap("@themeNext");
    EXPECT_TRUE(pilot.Sees("Day"));
    EXPECT_FALSE(Ui::Theme::CurrentThemeMode());
    // A new scene asks again, and must still prefer the stored Day to the dark system.
    OpenMenu();
    EXPECT_FALSE(Ui::Theme::CurrentThemeMode());
    EXPECT_EQ(Data::SettingsManager::SettingsData().themeStyle, "Day");
}

} // namespace
} // namespace Tests
