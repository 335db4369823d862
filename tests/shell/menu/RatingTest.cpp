/*
 * Follows the request for a rating from the signal that an episode has ended to its outcome: put
 * off, feedback sent to the server, a review, or the store page. The service has to be initialized
 * before episodes finish, because it acts on their signal. Stored preferences decide whether the
 * player may be asked again.
 */
#include "engine/files/Preferences.h"
#include "platform/account/IPlayerAccount.h"
#include "platform/store/IReviewManager.h"
#include "shell/rating/GooglePlayAppRating.h"
#include "shell/rating/RatingService.h"
#include "tests/shell/menu/MainMenuTest.h"

namespace Tests {
namespace {

using Shell::RatingService;
using testing::IsEmpty;

class Rating : public MainMenuTest {
protected:
    // Gives the store link a known base, to which the expected page address can be compared.
    Rating() { config.Override({{"links", {{"store", "https://store.example.org"}}}}, "test"); }

    void FinishEpisodes(int count) {
        while (count-- > 0) {
            Context().Resolve<Episodes::IRatingSignal>().EndEpisodeSignal.Raise(1);
        }
        // The pop-up gets time to appear once all the signals have been raised, not after each
        // one.
        driver.Advance(1);
    }

    void Rate(const QString& star) {
        Context().Resolve<RatingService>().Initialize();
        // Two endings are the least that bring up the pop-up.
        FinishEpisodes(2);
        Tap(star);
        Tap("@rate");
    }
};

TEST_F(Rating, OnlyTheSecondEndingAsksAndPuttingItOffIsNoRating) {
    Context().Resolve<RatingService>().Initialize();
    FinishEpisodes(1);
    EXPECT_FALSE(pilot.Sees("@rating"));
    FinishEpisodes(1);
    // The button does not answer until a star has been chosen.
    EXPECT_FALSE(pilot.Controls().contains("rate"));
    Tap("@notNow");
    // A third ending does not ask again in this run, although the player still counts as not
    // having rated.
    FinishEpisodes(1);
    EXPECT_FALSE(pilot.Sees("@rating"));
    EXPECT_TRUE(RatingService::CanShowRatingPopup());
}

TEST_F(Rating, TheMarkOfAnOlderVersionStillCounts) {
    // The old key must be in place before the service starts, which takes it over and then removes
    // it.
    Engine::Preferences::SetInt("SetRatingKey", 1);
    Context().Resolve<RatingService>().Initialize();
    FinishEpisodes(2);
    EXPECT_FALSE(pilot.Sees("@rating"));
    EXPECT_FALSE(Engine::Preferences::HasKey("SetRatingKey"));
}

TEST_F(Rating, FourStarsAskForFeedbackWhichReachesTheServer) {
    // The feedback carries the id of the signed-in account, so signing in comes first.
    Await(Context().Resolve<Platform::IPlayerAccount>().SignInAnonymously());
    Rate("@star4");
    EXPECT_FALSE(RatingService::CanShowRatingPopup());
    pilot.Type("Больше маяков!");
    Tap("@send");

    const Engine::Json reports = services.Reports("feedback");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0]["userId"], "tester");
    EXPECT_EQ(reports[0]["message"], "Больше маяков!");
    EXPECT_THAT(pilot.Texts(), IsEmpty());
    EXPECT_THAT(System().opened, IsEmpty());

    services.SetFault("functions", Fault::Error);
    // The failure is logged and does not reach the caller; otherwise this wait would throw.
    Await(Context().Resolve<RatingService>().SendFeedbackAsync({}));
    EXPECT_TRUE(log.Contains("Failed to send feedback: "));
}

TEST_F(Rating, FiveStarsOpenTheStorePageWhereThereIsNoReview) {
    Rate("@star5");
    // The page address is the configured base followed by the store's path and the application id.
    EXPECT_THAT(System().opened,
                testing::ElementsAre("https://store.example.org/store/apps/details?id=com.tessaloom.quillmere"));
    EXPECT_THAT(pilot.Texts(), IsEmpty());
}

TEST_F(Rating, AReviewThatLaunchesNeedsNoStorePage) {
    // A review manager whose launch succeeds only with the ticket that its own request handed out,
    // so the test also proves that the ticket is passed on.
    struct Store final : Platform::IReviewManager {
        Engine::Task<std::optional<QString>> RequestReviewFlow() override { co_return "ticket"; }
        Engine::Task<bool> LaunchReviewFlow(QString reviewInfo) override {
            co_return launches&& reviewInfo == "ticket";
        }
        bool launches = true;
    } store;
    Shell::GooglePlayAppRating rating(store, System(), config);
    EXPECT_TRUE(Await(rating.TryRequestReviewAsync()));
    EXPECT_THAT(System().opened, IsEmpty());

    // The ticket is still granted but the launch fails, so the store page opens instead. One
    // opened address in total confirms that the successful review opened none.
    store.launches = false;
    EXPECT_FALSE(Await(rating.TryRequestReviewAsync()));
    EXPECT_EQ(System().opened.size(), 1);
}

} // namespace
} // namespace Tests
