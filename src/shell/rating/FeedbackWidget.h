#pragma once

#include "ui/factories/UIFactory.h"

namespace Shell {

class RatingService;

/// Asks a player who gave fewer than five stars what could be better.
class FeedbackWidget : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = Ui::UIFactory<FeedbackWidget>;

    explicit FeedbackWidget(RatingService& ratingService) : _ratingService(ratingService) {}

    Q_INVOKABLE void Send(const QString& text);

private:
    RatingService& _ratingService;
};

} // namespace Shell
