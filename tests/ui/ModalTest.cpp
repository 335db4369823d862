/*
 * Drives ModalManager::Show through the pilot and compares the texts on screen with what was asked
 * for. Time moves only when a test advances the driver, so the order of Show, Step and Shown
 * decides whether requests share a frame, wait or time out. Modals are closed by tapping their
 * buttons, which is also what lets a waiting request in.
 */
#include "data/gamedata/GameBalance.h"
#include "data/online/ConnectivityManager.h"
#include "tests/support/UiTest.h"
#include "ui/base/UIBuildGuard.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace Ui {
namespace {

struct Modals : Tests::UiTest {
    // Advances 0.3 before reading, so that a modal has time to appear or go. Tests that count
    // seconds must add this to their own.
    QStringList Shown() {
        driver.Advance(0.3);
        return pilot.Texts();
    }
};

TEST_F(Modals, KeysAreTranslatedAndTheBodyGetsTheAdReward) {
    Context().BindSingle<Data::GameBalance>();
    Context().Resolve<Data::GameBalance>().SetData({.AD_REWARD_COUNT = 5});
    Engine::Localization::AddTable(owner, "English",
                                   {{"Ad.Title", "A gift"}, {"Ad.Body", "Earn <b>{0}</b> {{coins}}"}});

    // The first letter of this key is a Cyrillic С, as are both letters of ОК below. Latin text on
    // screen therefore shows that labels are looked up as keys, which retyping them would hide.
    ModalManager::Show("Ad.Title", "Ad.Body", {{"Сancel"}, {"No such key"}});
    EXPECT_THAT(Shown(), ElementsAre("A gift", "Earn 5 {coins}", "Cancel", "No such key"));
    pilot.Tap("Cancel");

    // A title without a translation is left out, while such a body is shown as it stands, with its
    // unbalanced braces and {0} untouched.
    ModalManager::Show("No such title", "/home/{me/{0}", {{"ОК"}});
    EXPECT_THAT(Shown(), ElementsAre("/home/{me/{0}", "OK"));
    pilot.Tap("OK");

    ModalManager::Show("Failed", {{"OK"}}, "<b>Retry</b>");
    EXPECT_THAT(Shown(), ElementsAre("Failed", "<b>Retry</b>", "OK"));
}

TEST_F(Modals, ARequestWaitsForTheOpenModalEvenAcrossASceneChange) {
    const Modal* first = ModalManager::Show("First", {{"OK"}});
    // Without this frame both requests would fall into one and open together. Once a modal is
    // open, Show returns that one and keeps the request for later.
    driver.Step();
    EXPECT_EQ(ModalManager::Show("Second", {}), first);
    EXPECT_THAT(Shown(), ElementsAre("First", "OK"));

    LoadScene();
    EXPECT_THAT(Shown(), ElementsAre("Second"));
    pilot.Tap("@close");
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Modals, RequestsOfOneFrameOpenTogetherTheLaterInFront) {
    ModalManager::Show("First", {{"OK"}});
    const Modal* second = ModalManager::Show("Second", {{"Next"}});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->property("body"), "Second");
    EXPECT_THAT(Shown(), ElementsAre("First", "OK", "Second", "Next"));
    // Both modals have a modalButton0, but the pilot reaches only the one in front.
    EXPECT_THAT(pilot.Controls(), ElementsAre("modalButton0"));
    pilot.Tap("Next");
    EXPECT_THAT(Shown(), ElementsAre("First", "OK"));
}

TEST_F(Modals, EachButtonAnswersOnceAlsoOverAnOverlay) {
    int stays = 0;
    // The false keeps the modal open after Stay, yet a second tap doesn't run the action again.
    // Fail closes its modal although the action throws.
    ModalManager::Show("Body", {{"Stay", [&] { ++stays; }, false}, {"Fail", [] { throw Engine::Error("No luck"); }}});
    Context().Resolve<PlugScreen::Factory>().Create();
    pilot.Tap("Stay");
    pilot.Tap("Stay");
    EXPECT_EQ(stays, 1);
    EXPECT_TRUE(UIElement::IsBlockingUIOverley());

    pilot.Tap("Fail");
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_FALSE(UIElement::IsBlockingUIOverley());
}

TEST_F(Modals, MistakesOfTheCallerAreLogged) {
    // A second manager doesn't last: the search at the end finds one.
    Project().Add<ModalManager>();
    EXPECT_EQ(ModalManager::Show("Unknown", GenericModalContent{}, {}), nullptr);
    ModalManager::Show("Body", {{"A"}, {"B"}, {"C"}, {"D"}});

    EXPECT_THAT(Shown(), ElementsAre("Body", "A", "B", "C"));
    EXPECT_TRUE(log.Contains("with the identifier: Unknown."));
    EXPECT_TRUE(log.Contains("of this modal is 3. But 4 ModalButton"));
    EXPECT_EQ(Project().Root().FindAll<ModalManager>().size(), 1);
}

TEST_F(Modals, AToastGoesByItselfAndLetsTheNextOneIn) {
    ModalManager::Show("Toast", GenericModalContent{.Title = "Retry"}, {});
    ModalManager::Show("Next", {{"OK"}});
    // With the 0.3 in Shown the toast is still there at 2.9. The next check falls at 3.5, when it
    // has gone and the waiting modal is open.
    driver.Advance(2.6);
    EXPECT_THAT(Shown(), ElementsAre("Retry"));
    driver.Advance(0.3);
    EXPECT_THAT(Shown(), ElementsAre("Next", "OK"));
}

TEST_F(Modals, TheGuardExplainsWhyNothingOpensOffline) {
    Data::ConnectivityManager connectivity;
    const UIBuildGuard guard(connectivity);
    int opened = 0;
    EXPECT_TRUE(guard.TryCreate([&] { ++opened; }));
    connectivity.ForceOfflineMode = true;
    EXPECT_FALSE(guard.TryCreate([&] { ++opened; }));

    EXPECT_EQ(opened, 1);
    EXPECT_THAT(Shown(), ElementsAre(Engine::Localization::Find("Offline.Plug"), "OK"));
}

} // namespace
} // namespace Ui
