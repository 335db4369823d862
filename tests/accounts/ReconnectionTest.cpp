/*
 * Drives the reconnect overlay by reporting connection losses straight to DBProcessor. Attempts
 * are counted from log lines and overlays from the scene tree. The fixture binds its services in
 * the constructor, before a test reports a loss or loads a scene, and the driver's clock supplies
 * the seconds between attempts.
 */
#include "accounts/reconnection/UserDisconnect.h"
#include "data/database/DBProcessor.h"
#include "data/time/IServerTimeProvider.h"
#include "tests/support/UiTest.h"

namespace {

using namespace testing;
using Data::DBProcessor;

struct CountingTime : Data::IServerTimeProvider {
    Engine::Task<QString> GetServerTimeAsync() override { co_return {}; }
    Engine::Task<QString> GetLocalTimeAsync() override { co_return {}; }
    void UpdateTime() override { ++updates; }

    int updates = 0;
};

class Reconnection : public Tests::UiTest {
protected:
    Reconnection() {
        Context().BindSingle<CountingTime>();
        Context().BindAlias<Data::IServerTimeProvider, CountingTime>();
        Context().BindNewObject<Accounts::UserDisconnect>();
        DBProcessor::SetLocalUserID("tester");
    }

    qsizetype Attempts() const { return log.Lines().filter("GoOnline no-op").size(); }

    // Steps one frame first, so that the last report has taken effect in the tree before it is
    // searched.
    std::size_t Overlays() {
        driver.Step();
        return Project().Root().FindAll<Ui::PlugScreen>().size();
    }

    static void ReportLosses(int count) {
        while (count-- > 0) {
            DBProcessor::HandleConnectedChanged(false);
        }
    }
};

TEST_F(Reconnection, OneOverlayStaysWhileAnAttemptIsMadeEveryFifteenSeconds) {
    ReportLosses(2);
    driver.Advance(31);
    LoadScene();
    // Attempts fall at about 0, 15 and 30 seconds, so 31 seconds hold three; the second loss adds
    // none.
    EXPECT_EQ(Attempts(), 3);
    EXPECT_EQ(Overlays(), 1);

    DBProcessor::HandleConnectedChanged(true);
    EXPECT_EQ(Overlays(), 0);
    driver.Advance(20);
    EXPECT_EQ(Attempts(), 3);
}

TEST_F(Reconnection, AfterTooManyLossesRetryStartsOverUnderTheSameOverlay) {
    ReportLosses(6);
    driver.Advance(31);
    EXPECT_EQ(Attempts(), 1);
    ReportLosses(1);
    EXPECT_EQ(Overlays(), 1);

    pilot.Tap("Retry");
    driver.Advance(16);
    // The one attempt from before, one on the tap and one 15 seconds later make three.
    EXPECT_EQ(Attempts(), 3);
    EXPECT_EQ(Overlays(), 1);
    EXPECT_FALSE(pilot.Sees("Retry"));
}

TEST_F(Reconnection, ComingBackToTheGameStartsTheAttemptsAndUpdatesTheTime) {
    runtime->Loop().SetPaused(true);
    ReportLosses(1);
    driver.Advance(1);
    EXPECT_EQ(Attempts(), 0);

    runtime->Loop().SetPaused(false);
    driver.Step();
    EXPECT_EQ(Attempts(), 1);
    EXPECT_EQ(Context().Resolve<CountingTime>().updates, 1);
}

} // namespace
