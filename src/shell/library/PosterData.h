/*
 * Pairs a story's summary, which the poster displays, with the way to open its preview.
 */
#pragma once

#include "shell/library/StoryPreview.h"
#include "ui/factories/ComponentFactory.h"

namespace Shell {

/// A poster of the library's grid.
class PosterData : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(Shell::StorySummary* story MEMBER _summary CONSTANT)

public:
    using Factory = Ui::ComponentFactory<const Episodes::Cover&, const Data::Story&, PosterData>;

    // The factory's callers give only the cover and the story. The summary is added once and its
    // pointer never changes, so updates reach QML through its own signal.
    PosterData(const Episodes::Cover& cover, const Data::Story& story, Engine::SignalBus& signalBus,
               StoryPreview::Factory& storyPreview)
        : _summary(&Add<StorySummary>(StorySummary::Use::Poster, cover, story, signalBus)),
          _storyPreview(storyPreview) {}

    Q_INVOKABLE void OpenPreview() { _storyPreview.Create(_summary->GetCover()); }

private:
    StorySummary* _summary;
    StoryPreview::Factory& _storyPreview;
};

} // namespace Shell
