/*
 * Derives a story's stage from its sticker and save, and from the stage what a poster or preview
 * shows. GetStoryStage compares progress with releases; ApplyStoryState and StickerKey both reach
 * it through StageOf, so they agree on the stage.
 */
#include "shell/library/StoryStage.h"

#include "data/gamedata/StoryList.h"
#include "data/records/StoryInfo.h"
#include "engine/core/Enum.h"

namespace Shell::StoryStage {
namespace {

using Data::StorySticker;

TypesStatesStory StageOf(const Data::Story& story, const Data::StoryInfo& save) {
    return GetStoryStage(story.LocalSticker, story.SeasonAt(save.currentSeason).EpisodesInRelease, save.seasonProgress);
}

QString KeyOf(StorySticker sticker) {
    return "Sticker." + Engine::NameOf(sticker);
}

// The state shared by begun stories: stats, restart, wardrobe, information and slots are all on,
// and only the arguments differ.
StoryState Begun(bool showsEpisode, const QString& buttonTextKey, bool play) {
    return {.showsEpisode = showsEpisode,
            .buttonTextKey = buttonTextKey,
            .showsStats = true,
            .play = play,
            .restartAndWardrobe = true,
            .info = true,
            .slots = true};
}

} // namespace

TypesStatesStory GetStoryStage(StorySticker sticker, int episodes, int progress) {
    using enum TypesStatesStory;
    // Progress counts from 0, so with 3 released episodes progress 2 can be played and progress 3
    // must wait.
    const bool released = progress < episodes;
    switch (sticker) {
    case StorySticker::Completed:
    // Progress does not matter for these stickers.
    case StorySticker::FakeCompleted:
        return Completed;
    case StorySticker::SpecialIssue:
        return released ? SpecialIssue : DevelopmentSpecialIssue;
    case StorySticker::ContinueSpecialIssue:
        return released ? ContinueSpecialIssue : New;
    case StorySticker::Continue:
        return released ? Continue : DevelopmentEpisode;
    case StorySticker::None:
        return released ? New : None;
    case StorySticker::Development:
        return released ? New : DevelopmentStory;
    default:
        return New;
    }
}

std::optional<StoryState> ApplyStoryState(bool preview, const Data::Story& story, const Data::StoryInfo& save) {
    using enum TypesStatesStory;
    switch (const TypesStatesStory stage = StageOf(story, save)) {
    case DevelopmentStory:
    case DevelopmentSpecialIssue:
        // The other fields keep their defaults, so no button works and no episode shows.
        return StoryState{.buttonTextKey = KeyOf(StorySticker::Development)};
    case DevelopmentEpisode:
        return Begun(true, KeyOf(StorySticker::Development), !preview);
    case Continue:
        return Begun(true, "Play", true);
    case ContinueSpecialIssue:
        return Begun(false, "Play", true);
    case Completed:
    case FakeCompleted:
        return Begun(false, KeyOf(StorySticker::Completed), !preview);
    case New:
    case SpecialIssue:
        // A special issue differs here from a new story only in having no slots.
        return StoryState{
            .showsEpisode = true, .buttonTextKey = "Play", .play = true, .info = true, .slots = stage == New};
    case None:
        break;
    }
    return std::nullopt;
}

QString StickerKey(const Data::Story& story, const Data::StoryInfo& save) {
    // A Continue sticker with progress 3 of 3 episodes thus shows the Development badge; the other
    // stages keep the story's own sticker.
    const bool awaitsEpisode = StageOf(story, save) == TypesStatesStory::DevelopmentEpisode;
    return KeyOf(awaitsEpisode ? StorySticker::Development : story.LocalSticker);
}

} // namespace Shell::StoryStage
