#pragma once

#include "shell/library/StoryPreview.h"

namespace Shell {

class SwipePosterData;

/// The carousel of large posters. One set of buttons serves whichever poster is in the middle.
class SwipeStoryPreview : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the library")
    /// The StorySummary of each filled slot.
    Q_PROPERTY(QVariantList posters READ Posters CONSTANT)
    Q_PROPERTY(int currentIndex MEMBER _currentIndex NOTIFY currentChanged)
    Q_PROPERTY(Shell::StorySummary* current READ Current NOTIFY currentChanged)

public:
    SwipeStoryPreview(std::vector<SwipePosterData*> swipes, StoryPreview::Factory& storyPreview,
                      Episodes::Reboot::Factory& reboot, StoryAdditionalInformation::Factory& additionalInformation,
                      Episodes::EpisodeLoader& loader)
        : swipes(std::move(swipes)),
          _storyPreview(storyPreview),
          _reboot(reboot),
          _additionalInformation(additionalInformation),
          _loader(loader),
          _currentCover(&Current()->GetCover()) {}

    /// Gives the buttons to that slot's story. A slot without one changes nothing.
    Q_INVOKABLE void GetPosterIndex(int index);

    Q_INVOKABLE void OpenPreview() { _storyPreview.Create(*_currentCover); }
    Q_INVOKABLE void OpenRestart() { _reboot.Create(*_currentCover); }
    Q_INVOKABLE void OpenInformation() { _additionalInformation.Create(*_currentCover); }
    Q_INVOKABLE void OpenWardrobe();

Q_SIGNALS:
    void currentChanged();

private:
    QVariantList Posters() const;
    StorySummary* Current() const;

    std::vector<SwipePosterData*> swipes;
    StoryPreview::Factory& _storyPreview;
    Episodes::Reboot::Factory& _reboot;
    StoryAdditionalInformation::Factory& _additionalInformation;
    Episodes::EpisodeLoader& _loader;
    int _currentIndex = 0;
    /// The story of the poster in the middle, which the buttons serve.
    const Episodes::Cover* _currentCover;
};

} // namespace Shell
