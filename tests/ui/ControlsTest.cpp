/*
 * Works the controls of a gallery template through the pilot and judges them by the texts and
 * pixels on screen. Screenshots are compared with each other, so no stored reference pictures are
 * needed.
 */
#include "tests/support/UiTest.h"

using testing::IsSupersetOf;

namespace Ui {
namespace {

struct Controls : Tests::UiTest {
    // The gallery member is initialised before this body runs, so the half second passes with the
    // template already shown.
    Controls() { driver.Advance(0.5); }

    Widget& gallery = ShowTemplate("tests/ui/templates/Gallery.qml");
};

TEST_F(Controls, AnswerTapsKeysAndScrolling) {
    pilot.Tap("@music");
    pilot.Tap("@name");
    // Backspace takes away the "!", and the tag must stay visible as typed, not turn into bold
    // text.
    pilot.Type("<b>Мира!");
    pilot.Key("Backspace");
    pilot.Tap("@season");
    pilot.Tap("Season 2");
    EXPECT_THAT(pilot.Texts(), IsSupersetOf({"Music on", "<b>Мира", "Season 2"}));
    EXPECT_FALSE(pilot.Sees("Season 1"));

    EXPECT_FALSE(pilot.Sees("Last"));
    pilot.Drag({270, 900}, {270, 300});
    driver.Advance(2);
    pilot.Tap("Last");
    EXPECT_TRUE(pilot.Sees("Reached"));
}

TEST_F(Controls, ALineBeingWrittenKeepsItsLayout) {
    QQuickItem& line = gallery.Child("line");
    const QRect area = line.mapRectToScene(line.boundingRect()).toRect();
    const QImage whole = pilot.Screenshot().copy(area);

    // Nine characters are exactly "The amber".
    line.setProperty("visibleCharacters", 9);
    const QImage begun = pilot.Screenshot().copy(area);

    EXPECT_TRUE(pilot.Texts().contains("The amber"));
    EXPECT_EQ(line.height(), area.height());
    // The corner with the first letters must match to the pixel, while the whole area must differ
    // because the rest is hidden.
    EXPECT_EQ(begun.copy(0, 0, 80, 24), whole.copy(0, 0, 80, 24));
    EXPECT_NE(begun, whole);
}

TEST_F(Controls, ASpriteNumberCanStandForAShippedIcon) {
    const auto picture = [&](const QString& name) {
        const QQuickItem& label = gallery.Child(name);
        return pilot.Screenshot().copy(label.mapRectToScene(label.boundingRect()).toRect());
    };
    EXPECT_EQ(picture("renamed"), picture("named"));
    // Guards against a comparison that would pass because every picture looks alike.
    EXPECT_NE(picture("renamed"), picture("coin"));
}

} // namespace
} // namespace Ui
