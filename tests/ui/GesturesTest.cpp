/*
 * Tests swipe detection with drags on the window, and a panel switch on bare items without a
 * template. Both collect the published events in a list and compare it at the end.
 */
#include "tests/support/UiTest.h"
#include "ui/utilities/SwipeDetector.h"
#include "ui/utilities/SwitchUIObject.h"

namespace {

using namespace Ui;
using testing::ElementsAre;

using Gestures = Tests::UiTest;

TEST_F(Gestures, ALongDragIsOneSwipeForEachLengthOfItsWay) {
    Project().Add<SwipeDetector>(SwipeDetector::Settings{.minDistanceForSwipe = 100});
    std::vector<SwipeDirection> swipes;
    SwipeDetector::OnSwipe().Subscribe(owner, [&](const SwipeData& swipe) { swipes.push_back(swipe.Direction); });

    // With a length of 100, this drag of 90 gives nothing, the next goes 290 right and gives two
    // swipes, and the third goes 120 up and gives one.
    pilot.Drag({50, 500}, {140, 500});
    pilot.Drag({50, 500}, {340, 520});
    pilot.Drag({50, 500}, {70, 380});
    SwipeDetector::SendSwipe() = false;
    pilot.Drag({340, 500}, {50, 500});
    EXPECT_THAT(swipes, ElementsAre(SwipeDirection::Right, SwipeDirection::Right, SwipeDirection::Up));
}

TEST_F(Gestures, APanelSwitchedBackInMidTurnEndsShownWithItsArrowStraight) {
    // Declared before the switcher that points to them, so they are destroyed after it.
    QQuickItem panel;
    QQuickItem arrow;
    SwitchUIObject switcher;
    switcher.setProperty("panel", QVariant::fromValue(&panel));
    switcher.setProperty("pushRect", QVariant::fromValue(&arrow));
    switcher.setProperty("hideH", QPointF(0, 200));
    std::vector<bool> states;
    SwitchUIObject::SwitchObject().Subscribe(owner, [&](bool isDown) { states.push_back(isDown); });

    switcher.Switch();
    // Stops partway, so the second Switch has to turn round a movement that is still running.
    driver.Advance(0.2);
    EXPECT_GT(panel.y(), 0);
    switcher.Switch();
    driver.Advance(1);
    EXPECT_EQ(panel.y(), 0);
    EXPECT_EQ(arrow.rotation(), 0);
    EXPECT_THAT(states, ElementsAre(true, false));
}

} // namespace
