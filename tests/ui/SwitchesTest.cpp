/*
 * Taps and holds the controls of one template, then reads the properties and positions they leave
 * behind. The driver's clock decides how far a hold or a slide has got at each check.
 */
#include "tests/support/FakeSystemApps.h"
#include "tests/support/UiTest.h"
#include "ui/utilities/SwitchUIObject.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace Ui {
namespace {

struct Switches : Tests::UiTest {
    // Initialised after the UiTest base and before the test body, so each test starts with the
    // template already shown.
    Widget& page = ShowTemplate("tests/ui/templates/Switches.qml");
};

TEST_F(Switches, AHeldButtonClicksOnceAndRepeatsUntilItIsLetGo) {
    pilot.Press("@held", 0.1);
    pilot.Press("@held", 0.56);
    // Both presses are over by now. A repeat that went on after the release would raise holds
    // above 3 during this second.
    driver.Advance(1);
    EXPECT_EQ(page.Child("held").property("clicks"), 2);
    EXPECT_EQ(page.Child("held").property("holds"), 3);
}

TEST_F(Switches, ATabShowsItsOwnPageAlone) {
    EXPECT_THAT(pilot.Texts(), ElementsAre("First page", "Hint"));
    pilot.Tap("@turn");
    EXPECT_THAT(pilot.Texts(), ElementsAre("Second page"));
}

TEST_F(Switches, ASecondTapDuringTheSlideBringsThePanelAndItsArrowBack) {
    std::vector<bool> states;
    SwitchUIObject::SwitchObject().Subscribe(owner, [&](bool isDown) { states.push_back(isDown); });
    pilot.Tap("@arrow");
    // Stops in the middle of the slide, when the panel has left its resting place at 400. The
    // second tap must turn it round from there.
    driver.Advance(0.15);
    EXPECT_GT(page.Child("panel").y(), 400);
    pilot.Tap("@arrow");
    driver.Advance(1);
    EXPECT_EQ(page.Child("panel").y(), 400);
    EXPECT_EQ(page.Child("arrow").rotation(), 0);
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(Switches, AClosedPanelLeavesAlthoughItWasSwitchedJustBefore) {
    pilot.Tap("@arrow");
    // Closes while the slide from the tap before has only begun. The panel must end at 1000 and
    // not where that slide was heading.
    pilot.Tap("@close");
    driver.Advance(1);
    EXPECT_EQ(page.Child("panel").y(), 1000);
}

TEST_F(Switches, AGroupShownOverAnswersNoTapsUntilItIsHiddenAgain) {
    auto& behind = page.Child("behind");
    pilot.Tap("@behind");
    pilot.Tap("@cover");
    EXPECT_EQ(page.Child("group").property("state"), "show");
    EXPECT_THAT(pilot.Controls(), Not(Contains("behind")));

    pilot.Tap("@uncover");
    EXPECT_EQ(page.Child("group").property("state"), "hide");
    pilot.Tap("@behind");
    EXPECT_EQ(behind.property("taps"), 2);
}

TEST_F(Switches, ALinkControlHandsItsAddressToTheSystem) {
    // Has to be bound before the tap, so that the address is recorded by the fake. The cast below
    // relies on this binding.
    Context().BindSingle<Platform::ISystemApps, Tests::FakeSystemApps>();
    pilot.Tap("@notes");
    EXPECT_THAT(static_cast<Tests::FakeSystemApps&>(Context().Resolve<Platform::ISystemApps>()).opened,
                ElementsAre("https://example.org/notes"));
}

} // namespace
} // namespace Ui
