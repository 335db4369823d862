#include "shell/rating/RatingWidget.h"

#include "shell/rating/IAppRating.h"
#include "shell/rating/RatingService.h"

namespace Shell {

void RatingWidget::OnStarSelected(int index) {
    _currentRating = index;
    Q_EMIT ratingChanged();
}

void RatingWidget::SubmitRating() {
    // First, since closing clears the blocking flag that the feedback form sets.
    Close();
    _ratingService.MarkAsRated();
    if (_currentRating == _maxRating - 1) {
        _appRating.TryRequestReviewAsync();
    } else {
        _reviewWidgetFactory.Create(true);
    }
}

} // namespace Shell
