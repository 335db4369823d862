/*
 * Covers the plural rules without a window, then the small UI helpers on one shared template. The
 * Utilities fixture shows the template, and its tests set properties through Set, move the clock
 * and read the outcome through Get. Many checks fall in the middle of an animation, so the
 * advances are part of what is tested.
 */
#include "engine/world/SpriteRenderer.h"
#include "tests/support/UiTest.h"
#include "ui/utilities/DestroyWhenDisabled.h"
#include "ui/utilities/FadeUtility.h"
#include "ui/utilities/PluralHelper.h"
#include "ui/utilities/RoutineRunner.h"
#include "ui/utilities/UIParticleSystem.h"
#include "ui/utilities/VariableMenu.h"

using testing::ElementsAre;

namespace Ui {
namespace {

// The last digit decides, except for 11 to 14: 21 and 101 are one, 24 is few, 11 and 111 are many.
// The sign doesn't count, and INT_MIN, which ends in 8 and has no positive int, must still give
// many.
TEST(Plurals, FollowTheRussianRule) {
    const std::map<QString, std::vector<int>> forms{
        {"one", {1, 21, 101, -1}}, {"few", {2, 24, 1004}}, {"many", {0, 5, 11, 14, 111, INT_MIN}}};
    for (const auto& [form, counts] : forms) {
        for (const int count : counts) {
            EXPECT_EQ(PluralHelper::GetPluralForm(count), form) << count;
        }
    }
}

TEST(Plurals, FillATemplateThatHasAPluralPart) {
    const QString text = "{count:plural:one{count ONE}|few{count FEW}|many{count MANY}} | S{season}";
    EXPECT_EQ(PluralHelper::FormatPlural(text, {{"count", 22}, {"season", 1}}), "22 FEW | S1");
    // A text without a plural part comes back untouched, so even {season} stays. In the text above
    // 22 picks few, and both the count inside that form and the season outside it are filled in.
    EXPECT_EQ(PluralHelper::FormatPlural("S{season}", {{"count", 1}, {"season", 1}}), "S{season}");
    EXPECT_THROW(PluralHelper::FormatPlural(text, {{"count", "22"}}), Engine::Error);
}

struct Utilities : Tests::UiTest {
    QVariant Get(const QString& item, const char* property) { return page.Child(item).property(property); }
    void Set(const QString& item, const char* property, const QVariant& value) {
        page.Child(item).setProperty(property, value);
    }

    Widget& page = ShowTemplate("tests/ui/templates/Utilities.qml");
};

TEST_F(Utilities, DotsAreWrittenIntoWhicheverTextWasSetLast) {
    Set("dots", "source", "Loading<DOTS>..</DOTS>!");
    QStringList shown;
    // Shifts the samples to 0.07, 0.17, 0.27 and 0.37, between the changes of the text. They see
    // none, one, two and again no dots.
    driver.Advance(0.07);
    for (int step = 0; step < 4; ++step, driver.Advance(0.1)) {
        shown.append(Get("dots", "text").toString());
    }
    EXPECT_THAT(shown, ElementsAre("Loading!", "Loading.!", "Loading..!", "Loading!"));

    Set("dots", "source", "Done");
    // Long enough for several steps of the earlier dots, which must not write over the new text.
    driver.Advance(0.3);
    EXPECT_EQ(Get("dots", "text"), "Done");
    Set("dots", "source", "3 MB<DOTS>...</DOTS>");
    EXPECT_EQ(Get("dots", "text").toString(), "3 MB");
    EXPECT_TRUE(driver.StepUntil([&] { return pilot.Texts().contains("3 MB..."); }, 1));
}

TEST_F(Utilities, AFillNeverMovesBackAndItsTextAndColourFollowIt) {
    Set("fill", "fillAmount", 0.05);
    EXPECT_EQ(Get("percent", "x"), 200 - 160);
    Set("fill", "fillAmount", 1);
    // A lower amount after 1 is ignored: the value stays 1 and the percentage stays at 400.
    Set("fill", "fillAmount", 0.3);
    EXPECT_EQ(Get("fill", "value"), 1);
    EXPECT_EQ(Get("percent", "x"), 400);

    Set("shaded", "value", 0.75);
    EXPECT_EQ(Get("shaded", "fillColor").value<QColor>().name(), "#ff8080");
}

TEST_F(Utilities, TheWayUpOpensPastTheMiddle) {
    Set("view", "contentY", 100);
    EXPECT_FALSE(page.Child("up").isEnabled());
    // At 100 the control is still disabled. At 200 it takes a tap and brings the view back to 0
    // within 0.6.
    Set("view", "contentY", 200);
    EXPECT_EQ(Get("thread", "height"), 800);
    pilot.Tap("@up");
    driver.Advance(0.6);
    EXPECT_EQ(Get("view", "contentY"), 0);
}

TEST_F(Utilities, FrostClearsFromWhereItHadGot) {
    driver.Advance(0.75);
    pilot.Tap("@frost");
    // The tap comes while the frost is still on its way, and clearing goes on from about 0.55
    // without a jump. It ends at 0.1, not at 0, and the item is then disabled.
    EXPECT_NEAR(Get("frost", "frostAmount").toDouble(), 0.55, 0.05);
    driver.Advance(1.6);
    EXPECT_DOUBLE_EQ(Get("frost", "frostAmount").toDouble(), 0.1);
    EXPECT_FALSE(page.Child("frost").isEnabled());
}

TEST_F(Utilities, ButtonsShowTheirStateAndOnlyALastingPressIsALongTap) {
    pilot.Tap("@swap");
    EXPECT_EQ(Get("swap", "iconName"), "sound");
    Set("multi", "enabled", false);
    driver.Advance(0.2);
    EXPECT_EQ(Get("tinted", "color"), Get("multi", "disabledColor"));

    pilot.Press("@held", 0.9);
    // Together with the press this passes 1.1, the length that counts as long below. A timer that
    // ran on after the release would show Held here.
    driver.Advance(1);
    EXPECT_FALSE(pilot.Sees("Held"));
    EXPECT_TRUE(pilot.Sees(Engine::Localization::Translate("Development")));
    pilot.Tap("OK");
    pilot.Press("@held", 1.1);
    EXPECT_TRUE(pilot.Sees("Held"));
}

TEST_F(Utilities, AFadeTakesSpritesPicturesAndPlainParticlesButNotManyColouredOnes) {
    auto& plain = page.AddAt<UIParticleSystem>("scenery");
    auto& motley = page.AddAt<UIParticleSystem>("scenery");
    motley.ColorVariation = 0.5;
    auto& sprite = page.Add<Engine::SpriteRenderer>();
    // Switched off, and still expected to fade with the rest of the page.
    sprite.SetActive(false);
    page.Add<Engine::SpriteRenderer>().Destroy(); // Goes in the middle of the fade.
    bool done = false;
    FadeUtility::FadeTo(0, page, 0.5, [&] { done = true; });
    driver.Advance(0.1);
    // A fifth of the time has passed, where an even fade would be at 0.8. The expected 0.9 means
    // that the fade starts slowly.
    EXPECT_NEAR(sprite.color.alphaF(), 0.9, 0.02);
    EXPECT_FALSE(done);
    driver.Advance(0.4);

    EXPECT_EQ(sprite.color.alpha(), 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(Get("picture", "opacity"), 0);
    EXPECT_EQ(plain.StartColor.alpha(), 0);
    EXPECT_EQ(motley.StartColor.alpha(), 255);
}

TEST_F(Utilities, TheRunnersRoutinesOutliveTheScene) {
    bool done = false;
    // The routine belongs to the runner, so loading another scene before its 0.5 has passed
    // doesn't end it.
    Engine::After(RoutineRunner::Instance(), 0.5, [&] { done = true; });
    LoadScene();
    driver.Advance(0.5);
    EXPECT_TRUE(done);
}

TEST_F(Utilities, ParticlesReportTheirEndAlsoWhereTheyAreNotDrawn) {
    auto& sparks = page.AddAt<UIParticleSystem>("scenery");
    int stops = 0;
    sparks.Add<OnParticleStopped>().action = [&] { ++stops; };
    sparks.Play();
    driver.Advance(1);
    EXPECT_TRUE(sparks.IsAlive());
    driver.Advance(1);
    EXPECT_FALSE(sparks.IsAlive());
    // The end is reported once, at some time between 1 and 2.
    EXPECT_EQ(stops, 1);
}

TEST_F(Utilities, SomeObjectsGoWhenSwitchedOff) {
    // A QPointer turns null when its object is destroyed, which makes the last check true only if
    // both are gone. Neither is switched off itself; switching off the page is enough.
    const QPointer row = &page.AddAt<VariableMenu>("scenery", "Courage", Engine::Sprite());
    const QPointer holder = &page.Add<Engine::SceneObject>();
    holder->Add<DestroyWhenDisabled>();
    EXPECT_TRUE(pilot.Sees("Courage"));
    page.SetActive(false);
    driver.Step();
    EXPECT_FALSE(row || holder);
}

} // namespace
} // namespace Ui
