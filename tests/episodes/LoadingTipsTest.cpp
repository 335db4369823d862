/*
 * Feeds the loading tips measured steps of time by hand, first through the handler alone and then
 * through the screen that shows its tip.
 */
#include "episodes/loading/LoadingUI.h"
#include "tests/support/EngineTest.h"

using namespace Episodes;

namespace {

using LoadingTipsTest = Tests::EngineTest;

TEST_F(LoadingTipsTest, ATipComesAtOnceAndAgainAfterEachTipDurationOfCountedTime) {
    QStringList shown;
    LoadingTipHandler tips([&](const QString& key) { shown.append(key); }, {"One", "Two", "Three"}, 5);
    ASSERT_EQ(shown.size(), 1);
    // The constructor has shown the first tip by now. Updates 1 to 49 add up to 4.9 seconds, just
    // short of the 5.
    for (int update = 1; update < 50; ++update) {
        tips.SubtractTime(0.1);
    }
    EXPECT_EQ(shown.size(), 1);
    tips.SubtractTime(0.1);
    EXPECT_EQ(shown.size(), 2);
    // 500 steps of 0.1 are 50 seconds, so ten more tips join the two already shown.
    for (int update = 0; update < 500; ++update) {
        tips.SubtractTime(0.1);
    }
    EXPECT_EQ(shown.size(), 12);
    for (const QString& tip : shown) {
        EXPECT_THAT((QStringList{"One", "Two", "Three"}), testing::Contains(tip));
    }
}

TEST_F(LoadingTipsTest, AScreenWithoutTipsShowsNone) {
    LoadingUI ui;
    ui.SetupLoadingTips({"Retry"}, 5);
    EXPECT_EQ(ui.property("tip").toString(), "Retry");
    ui.SetupLoadingTips({}, 5);
    EXPECT_EQ(ui.property("tip").toString(), "");
    ui.UpdateLoadingTips(10);
    EXPECT_EQ(ui.property("tip").toString(), "");
}

} // namespace
