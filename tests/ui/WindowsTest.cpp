/*
 * Builds screens, parts and plug screens with their factories and checks which of them are
 * current, visible or alive afterwards. Two things decide how long an element lives: the context
 * its factory was given and the parent it was placed in. Blocking flags are shared by all elements
 * through static members of UIElement, so the order of Create and Close matters.
 */
#include "tests/support/UiTest.h"
#include "ui/base/UIEffects.h"
#include "ui/factories/ComponentFactory.h"
#include "ui/factories/ObjectFactory.h"
#include "ui/window/Input.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace Ui {
namespace {

const QString Card = "tests/ui/templates/Card.qml";

struct Screen : UIElement {
    using Factory = UIFactory<QString, Screen>;
    Screen(const QString& name, UICanvas&) : UIElement(name) {}
    bool IsScreen() const override { return true; }
};

struct Choice : UIElement {
    // Overrides both flags, so that opening a Choice blocks auto-click but not the UI behind it.
    struct Factory : UIFactory<Choice> {
        using UIFactory::UIFactory;
        bool IsBlocking() const override { return false; }
        bool IsBlockingAutoClick() const override { return true; }
    };
    bool IsScreen() const override { return true; }
};

struct Row : UIComponent {
    using Factory = ComponentFactory<QString, Row>;
    explicit Row(const QString& name) : UIComponent(name) {}
};

struct Windows : Tests::UiTest {
    Screen::Factory screens{Card, Context()};
    Row::Factory rows{Card, Context()};
};

TEST_F(Windows, ASingleScreenReplacesTheCurrentOneAndKeepsItsOwnFlags) {
    std::vector<bool> changes;
    UIElement::OnBlockingAutoClickChanged().Subscribe(owner, [&](bool value) { changes.push_back(value); });
    screens.Create("First", true);
    Screen& beside = screens.Create("Beside", false);
    Context().BindSingle<Choice::Factory>(Card);
    Choice& choice = Context().Resolve<Choice::Factory>().Create(true);
    driver.Step();

    // Choice was created as single and replaced First, the current screen, while Beside stays
    // because it never became current. Choice passes no name on, so its card shows UIElement.
    EXPECT_THAT(pilot.Texts(), ElementsAre("Beside", "UIElement"));
    EXPECT_EQ(Canvas().CurrentScreen(), &choice);
    EXPECT_TRUE(UIElement::IsBlockingAutoClick());
    EXPECT_FALSE(UIElement::IsBlockingUIOverley());

    beside.Close();
    EXPECT_EQ(Canvas().CurrentScreen(), &choice);
    // Raised by hand, so that a second Close which lowered the flag again would be noticed. No
    // frame may run between the two calls, since beside is used after its first Close.
    UIElement::SetBlockingUIOverley(true);
    beside.Close();
    EXPECT_TRUE(UIElement::IsBlockingUIOverley()) << "a second Close does nothing";
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Windows, ASceneChangeClosesScreensAndWhatTheScenesFactoriesMade) {
    Engine::Scene& scene = LoadScene();
    screens.Create("Single", true);
    screens.Create("Listed", false);
    const QPointer plug = &Context().Resolve<PlugScreen::Factory>().Create(true);
    const QPointer scenePlug = &PlugScreen::Factory(scene.Context()).Create(true);
    // Its parent is the plug that survives the change, but its factory belongs to the scene, and
    // that ends it. The factory itself is a temporary and needn't outlive what it makes.
    const QPointer scenePart = &Row::Factory(Card, scene.Context()).Create("Part", &plug->Item());

    Await(runtime->Scenes().Load("Next", [](Engine::Scene&) {}));

    EXPECT_THAT(pilot.Texts(), IsEmpty());
    EXPECT_TRUE(plug);
    EXPECT_FALSE(scenePlug);
    EXPECT_FALSE(scenePart);
}

TEST_F(Windows, APartHidesAndEndsWithItsParent) {
    Screen& screen = screens.Create("Screen");
    const QPointer row = &rows.Create("Row", &screen.Child("slot"));
    // Without a parent the part is placed in the canvas's container, so the fade and the closing
    // of the screen don't touch it.
    const Row& loose = ObjectFactory<QString, Row>(Context()).Create("Loose", nullptr, Card);
    EXPECT_EQ(loose.Item().parentItem(), &Canvas().Container());

    UIEffects::SetAlpha(screen, 0, 0.25);
    driver.Advance(0.3);
    EXPECT_FALSE(row->IsEnabled());
    EXPECT_THAT(pilot.Texts(), ElementsAre("Loose"));

    screen.Close();
    driver.Step();
    EXPECT_FALSE(row);
}

TEST_F(Windows, AMissingTemplateIsAnErrorForTheCaller) {
    EXPECT_THROW(Screen::Factory("Nowhere", Context()).Create("Screen"), Engine::Error);
    EXPECT_TRUE(log.Contains("Nowhere.qml"));
    // The failed Create leaves no half-made screen behind as the current one.
    EXPECT_EQ(Canvas().CurrentScreen(), nullptr);
}

TEST_F(Windows, ThePlugScreenKeepsTapsFromWhatIsBehindIt) {
    pilot.Resize({1200, 1440});
    // The window is 1.5 times as large as the root in both directions: 1200 / 800 and 1440 / 960.
    EXPECT_EQ(GameWindow::Current().Root().size(), QSizeF(800, 960));
    const QPointer screen = &screens.Create("Leave");
    PlugScreen& plug = Context().Resolve<PlugScreen::Factory>().Create(true);
    // The plug is created as single too, yet it doesn't replace the current screen.
    EXPECT_EQ(Canvas().CurrentScreen(), screen);
    pilot.Tap("Leave");
    ASSERT_TRUE(screen);

    plug.Close();
    pilot.Tap("Leave");
    EXPECT_FALSE(screen);
}

TEST_F(Windows, APressIsSeenForOneFrameAndKnowsWhetherItMetAControl) {
    std::vector<bool> presses;
    // Looks after every frame. The press of 0.5 spans many frames but adds one entry, so
    // PointerPressed holds only for the frame in which the press begins.
    runtime->Loop().OnAfterFrame.Subscribe(owner, [&] {
        if (Input::Current().PointerPressed()) {
            presses.push_back(Input::Current().IsPointerOverUi());
        }
    });
    screens.Create("Leave");
    // No control lies at this place, hence the false; the press on Leave gives the true.
    pilot.TapAt({400, 800});
    pilot.Press("Leave", 0.5);
    EXPECT_THAT(presses, ElementsAre(false, true));
}

TEST_F(Windows, TextsFollowTheLanguageAndAddedTablesEndWithTheirOwner) {
    namespace Localization = Engine::Localization;
    screens.Create("Greeting");
    Localization::AddTable(owner, "English", {{"Greeting", "Hello"}});
    Localization::AddTable(owner, "Russian", {{"Greeting", "Привет"}});
    EXPECT_THAT(pilot.Texts(), ElementsAre("Hello"));
    Localization::SetLanguage("Russian");
    EXPECT_THAT(pilot.Texts(), ElementsAre("Привет"));
    // A language without a table falls back to the English text. Once the owner has ended its
    // tables, the key itself is returned.
    Localization::SetLanguage("Klingon");
    EXPECT_THAT(pilot.Texts(), ElementsAre("Hello"));
    owner.EndAll();
    EXPECT_EQ(Localization::Translate("Greeting"), "Greeting");
}

} // namespace
} // namespace Ui
