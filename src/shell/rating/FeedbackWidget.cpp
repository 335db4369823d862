/*
 * Passes the text to the rating service and closes without waiting for the outcome.
 */
#include "shell/rating/FeedbackWidget.h"

#include "shell/rating/RatingService.h"

namespace Shell {

void FeedbackWidget::Send(const QString& text) {
    _ratingService.SendFeedbackAsync(text);
    Close();
}

} // namespace Shell
