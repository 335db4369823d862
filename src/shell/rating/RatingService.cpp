/*
 * Counts endings, opens the rating window at the right count and sends written feedback.
 * Initialize() has to run first, since it subscribes to the signal and moves an old key's value to
 * the new key. MarkAsRated() ends that subscription.
 */
#include "shell/rating/RatingService.h"

#include "data/database/DBProcessor.h"
#include "engine/files/Preferences.h"
#include "platform/cloud/IFunctions.h"

namespace Shell {
namespace {

namespace Preferences = Engine::Preferences;

constexpr auto RatedKey = "rating.user_has_rated";
constexpr auto OldRatedKey = "SetRatingKey";

} // namespace

void RatingService::Initialize() {
    EndEpisodeSignal.Subscribe(_owner, [this](int index) { OnEndEpisodeSignal(index); });
    if (Preferences::HasKey(OldRatedKey)) {
        Preferences::SetInt(RatedKey, Preferences::GetInt(OldRatedKey));
        Preferences::DeleteKey(OldRatedKey);
        Preferences::Save();
    }
}

bool RatingService::CanShowRatingPopup() {
    // The presence of the key counts, not its value, so even a stored 0 stops the popup.
    return !Preferences::HasKey(RatedKey);
}

void RatingService::MarkAsRated() {
    Preferences::SetInt(RatedKey, 1);
    Dispose();
}

void RatingService::OnEndEpisodeSignal(int index) {
    _numberEpisodes += index;
    // The total must match exactly: with signals of 1 it runs 1, 2, 3, and the popup opens at 2
    // alone.
    if (_numberEpisodes == _showRatingIndex && CanShowRatingPopup()) {
        _ratingWidgetFactory.Create(true);
    }
}

// The message is taken by value because the coroutine can outlive the caller's string.
Engine::Task<> RatingService::Send(QString message) {
    try {
        const Engine::Json arguments{{"userId", Data::DBProcessor::GetUserID()}, {"message", message}};
        co_await _functions.CallAsPlayer("FeedbackModule/SubmitFeedbackAsync", arguments);
        Engine::Log::Info("Feedback sent successfully.");
    } catch (const Platform::HttpError& error) {
        Engine::Log::Error("Failed to send feedback: {0}", error.what());
    }
}

} // namespace Shell
