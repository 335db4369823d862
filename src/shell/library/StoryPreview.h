/*
 * Declares the screen for one cover, made through its factory. QML reads the story's state from
 * the summary and calls the invokable methods, which lead to the next scene or window.
 */
#pragma once

#include "episodes/downloads/DownloadMenu.h"
#include "episodes/restart/Reboot.h"
#include "episodes/saves/SaveSlotView.h"
#include "shell/library/StoryAdditionalInformation.h"
#include "shell/library/StorySummary.h"

namespace Ui {
class UIBuildGuard;
}

namespace Shell {

/// A story's own page, and the way into it.
class StoryPreview : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(Shell::StorySummary* story MEMBER _summary CONSTANT)

public:
    using Factory = Ui::UIFactory<const Episodes::Cover&, StoryPreview>;

    // Throws if the story list does not know the cover's story.
    StoryPreview(const Episodes::Cover& cover, Ui::UIBuildGuard& guard, Engine::SignalBus& signalBus,
                 Episodes::DownloadMenu::Factory& downloadMenu, Episodes::Reboot::Factory& reboot,
                 Episodes::EpisodeLoader& loader, const Data::StoryList& storyList,
                 StoryAdditionalInformation::Factory& information, Episodes::SaveSlotView::Factory& saveSlots);

    bool IsScreen() const override { return true; }

    Q_INVOKABLE void Play();
    Q_INVOKABLE void OpenWardrobe();
    // Goes to its factory directly, not through the build guard.
    Q_INVOKABLE void OpenRestart() { _reboot.Create(_cover); }
    Q_INVOKABLE void OpenInformation() { _information.Create(_cover); }
    Q_INVOKABLE void OpenSlots();
    Q_INVOKABLE void OpenDownloads();

private:
    // Kept by reference for the buttons, so the cover must outlive the page.
    const Episodes::Cover& _cover;
    Ui::UIBuildGuard& _guard;
    Episodes::DownloadMenu::Factory& _downloadMenu;
    Episodes::Reboot::Factory& _reboot;
    Episodes::EpisodeLoader& _loader;
    StoryAdditionalInformation::Factory& _information;
    Episodes::SaveSlotView::Factory& _saveSlots;
    // Set in the constructor's body, once the story is found, and constant for QML from then on.
    StorySummary* _summary;
};

} // namespace Shell
