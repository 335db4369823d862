#pragma once

#include "shell/rating/FeedbackWidget.h"

namespace Shell {

class IAppRating;

/// Five stars lead to the store's review, and fewer to the feedback form.
class RatingWidget : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    /// The chosen star, from 0; -1 until there is one.
    Q_PROPERTY(int currentRating MEMBER _currentRating NOTIFY ratingChanged)
    Q_PROPERTY(int maxRating MEMBER _maxRating CONSTANT)

public:
    using Factory = Ui::UIFactory<RatingWidget>;

    RatingWidget(IAppRating& appRating, FeedbackWidget::Factory& reviewWidgetFactory, RatingService& ratingService)
        : _appRating(appRating), _reviewWidgetFactory(reviewWidgetFactory), _ratingService(ratingService) {}

    Q_INVOKABLE void OnStarSelected(int index);
    Q_INVOKABLE void SubmitRating();

Q_SIGNALS:
    void ratingChanged();

private:
    IAppRating& _appRating;
    FeedbackWidget::Factory& _reviewWidgetFactory;
    RatingService& _ratingService;
    int _currentRating = -1;
    int _maxRating = 5;
};

} // namespace Shell
