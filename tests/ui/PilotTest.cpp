/*
 * Checks what the pilot reports as seen and tappable, using small templates and a full screen laid
 * over them.
 */
#include "tests/support/UiTest.h"

namespace Tools {
namespace {

using PilotTest = Tests::UiTest;

TEST_F(PilotTest, ReadingStopsAtTheLineAndNeverTakesAChoice) {
    ShowTemplate("tests/ui/templates/Lines.qml");
    pilot.ReadUntil("The second line");
    EXPECT_FALSE(pilot.Sees("Choose"));

    // Reading on would need a choice, so it throws and leaves the last line and the choice on
    // screen.
    EXPECT_THROW(pilot.ReadUntil("Chosen"), Engine::Error);
    EXPECT_THAT(pilot.Texts(), testing::ElementsAre("Last line", "Choose"));
}

TEST_F(PilotTest, WhatLiesBehindAFullScreenIsNotSeen) {
    ShowTemplate("tests/ui/templates/Lines.qml");
    ShowTemplate("ScreenPage");
    // Gives the page time to cover what lies behind it.
    driver.Advance(1);
    EXPECT_THAT(pilot.Texts(), testing::IsEmpty());
    EXPECT_THAT(pilot.Controls(), testing::ElementsAre("back"));
}

TEST_F(PilotTest, AControlScrolledOutOfViewCountsUntilSomethingCoversItsView) {
    ShowTemplate("tests/ui/templates/Scrolled.qml");
    // The far control is listed although its text isn't, so Controls and Texts treat scrolled
    // content differently.
    EXPECT_THAT(pilot.Controls(), testing::ElementsAre("near", "far"));
    EXPECT_THAT(pilot.Texts(), testing::ElementsAre("Near"));

    ShowTemplate("ScreenPage");
    driver.Advance(1);
    EXPECT_THAT(pilot.Controls(), testing::ElementsAre("back"));
}

} // namespace
} // namespace Tools
