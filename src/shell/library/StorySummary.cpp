/*
 * Keeps a story's display data in step with its active save slot and the language. The constructor
 * subscribes to both changes and fills the fields once; each later change runs the same full
 * update, which ends with one signal for QML.
 */
#include "shell/library/StorySummary.h"

#include "data/gamedata/StoryList.h"
#include "data/records/Player.h"
#include "engine/container/SignalBus.h"
#include "engine/core/Enum.h"
#include "engine/localization/Localization.h"
#include "episodes/covers/Cover.h"
#include "episodes/covers/EpisodeTitle.h"

namespace Shell {

using Engine::Localization::Translate;

StorySummary::StorySummary(Use use, const Episodes::Cover& cover, const Data::Story& story,
                           Engine::SignalBus& signalBus)
    : _use(use), _cover(cover), _story(story) {
    signalBus.Subscribe<Data::ActiveSlotChangedSignal>(*this, [this](const Data::ActiveSlotChangedSignal& signal) {
        // The signal names its story, and changes to other stories are ignored.
        if (signal.StoryID == _story.Id) {
            UpdateStoryData();
        }
    });
    Engine::Localization::OnLanguageChanged().Subscribe(*this, [this] { UpdateStoryData(); });
    UpdateStoryData();
}

void StorySummary::UpdateStoryData() {
    const Data::StoryInfo& save = Data::Player::GetStoryInfo(_story.Id);
    _stickerKey = StoryStage::StickerKey(_story, save);
    // Slot index 0 is shown as slot 1.
    _slotNumber = Data::Player::GetActiveSlotIndex(_story.Id) + 1;
    if (const std::optional<StoryState> state = StoryStage::ApplyStoryState(_use == Use::Preview, _story, save)) {
        _informative = true;
        showStory(state->showsEpisode ? getEpisodeString(save) : QString(), !state->showsStats);
        setButton(*state);
        if (state->showsStats) {
            // Must follow showStory, which clears the genre that the stat line then fills.
            setVariables(save);
        }
    } else {
        hideInform();
    }
    // Sent after the fields are set, so that bindings do not read a half-updated story.
    Q_EMIT changed();
}

void StorySummary::showStory(const QString& episode, bool showGenre) {
    _episode = episode;
    _genre = showGenre ? Translate(Code() + "Genre") : QString();
}

void StorySummary::setVariables(const Data::StoryInfo& save) {
    QString line;
    for (const QString& key : _cover.variablesKey) {
        line += StatIcon(key);
        // A stat saved with an empty value shows as 0, while one absent from the save shows only
        // its icon.
        if (const auto* variable = Engine::FindBy(save.variables, &Data::SerializedVariable::name, key)) {
            line += variable->value.isEmpty() ? "0" : variable->value;
        }
        line += ' ';
    }
    _genre = line;
}

void StorySummary::hideInform() {
    _informative = false;
    showStory({}, true);
    // An empty state turns off the buttons that an earlier update left on.
    setButton({});
}

QString StorySummary::getEpisodeString(const Data::StoryInfo& save) {
    return Episodes::EpisodeTitle(save.currentSeason, save.seasonProgress);
}

QString StorySummary::Code() const {
    return Engine::NameOf(_story.Id);
}

QUrl StorySummary::Picture() const {
    return _cover.storyCover.Url();
}

QVariantMap StorySummary::Sprites() const {
    return _cover.spriteAsset;
}

QUrl StorySummary::TitleImage() const {
    // The image is looked up again on each read, so it can follow the language.
    return Engine::Sprite{.file = Engine::Localization::Image("art/titles/" + Code())}.Url();
}

} // namespace Shell
