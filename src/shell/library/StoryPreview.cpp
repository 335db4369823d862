/*
 * Builds the page of one cover and passes its buttons on to the episode loader or to the factories
 * of further windows. The windows for slots and downloads go through the build guard.
 */
#include "shell/library/StoryPreview.h"

#include "data/records/SceneKeys.h"
#include "data/settings/SettingsManager.h"
#include "episodes/loading/EpisodeLoader.h"
#include "shell/library/PreviewUpdate.h"
#include "ui/base/UIBuildGuard.h"
#include "ui/modal/ModalManager.h"

namespace Shell {

StoryPreview::StoryPreview(const Episodes::Cover& cover, Ui::UIBuildGuard& guard, Engine::SignalBus& signalBus,
                           Episodes::DownloadMenu::Factory& downloadMenu, Episodes::Reboot::Factory& reboot,
                           Episodes::EpisodeLoader& loader, const Data::StoryList& storyList,
                           StoryAdditionalInformation::Factory& information, Episodes::SaveSlotView::Factory& saveSlots)
    : _cover(cover),
      _guard(guard),
      _downloadMenu(downloadMenu),
      _reboot(reboot),
      _loader(loader),
      _information(information),
      _saveSlots(saveSlots) {
    const Data::Story* story = storyList.GetStoryById(cover.storyID);
    if (!story) {
        // A page cannot do without its story, so construction fails here, before the summary and
        // the update announcer are added.
        throw Engine::Error("The story {0} has a cover but is not in the catalogue.", Engine::NameOf(cover.storyID));
    }
    _summary = &Add<StorySummary>(StorySummary::Use::Preview, cover, *story, signalBus);
    // Raises true as it is enabled and false as it is disabled, for listeners elsewhere in the
    // menu.
    Add<PreviewUpdate>();
}

void StoryPreview::Play() {
    _loader.LoadEpisode(_cover);
}

void StoryPreview::OpenWardrobe() {
    _loader.LoadWardrobe(_cover.storyID, Data::SceneKeys::MainMenu);
}

void StoryPreview::OpenSlots() {
    _guard.TryCreate([this] { _saveSlots.Create(_cover.storyID); });
}

void StoryPreview::OpenDownloads() {
    _guard.TryCreate([this] {
        // The setting is read at each attempt, so turning offline mode on takes effect without
        // reopening the page.
        if (Data::SettingsManager::SettingsData().offlineMode) {
            _downloadMenu.Create(_cover.storyID, _summary->GetStory());
        } else {
            Ui::ModalManager::Show("OfflineMode.Error", {{"Ok"}});
        }
    });
}

} // namespace Shell
