#pragma once

#include "episodes/endings/IRatingSignal.h"
#include "shell/rating/RatingWidget.h"

namespace Platform {
class IFunctions;
}

namespace Shell {

/// Asks for a rating at the second ending of a run, until the player has given one.
class RatingService final : public Episodes::IRatingSignal, public Engine::IStartable, public Engine::IStoppable {
public:
    RatingService(RatingWidget::Factory& ratingWidgetFactory, Platform::IFunctions& functions)
        : _ratingWidgetFactory(ratingWidgetFactory), _functions(functions) {}

    void Initialize() override;
    void Dispose() override { EndEpisodeSignal.Unsubscribe(_owner); }

    static bool CanShowRatingPopup();
    void MarkAsRated();
    Engine::Future<> SendFeedbackAsync(const QString& message) { return _owner.Start(Send(message)); }

private:
    void OnEndEpisodeSignal(int index);
    Engine::Task<> Send(QString message);

    RatingWidget::Factory& _ratingWidgetFactory;
    Platform::IFunctions& _functions;
    int _numberEpisodes = 0;
    /// The count of endings at which to ask.
    int _showRatingIndex = 2;
    Engine::Owner _owner;
};

} // namespace Shell
