/*
 * Prepares Player's records for the scene that the hand-off names, then passes that scene to the
 * loading screen. OnCreated dresses the screen for the story, and Serve does the rest from the
 * first frame on. For the main menu it clears the records; for another target it repeats
 * TryLoadData until that succeeds or the player chooses to go back, which clears them too.
 */
#include "episodes/loading/Load.h"

#include "data/gamedata/StoryList.h"
#include "data/records/EpisodeData.h"
#include "data/records/Player.h"
#include "data/records/SceneKeys.h"
#include "data/records/StoryData.h"
#include "data/records/StoryInfo.h"
#include "episodes/delivery/ContentServiceResolver.h"
#include "episodes/loading/LoadingScreen.h"
#include "episodes/saves/ISaveDataLoader.h"
#include "episodes/saves/UnreadableSaves.h"
#include "ui/modal/Prompts.h"

namespace Episodes {
namespace {

using namespace Data;

// Names the record to read; asTemplate marks it as the preceding episode's, from which a new one
// starts.
struct RecordChoice {
    int season;
    int episode;
    bool asTemplate;
};

/// An opened episode has a record of its own; a new one starts from that of the episode before it.
RecordChoice ChooseRecord(const StoryInfo& progress, const Story& story) {
    const int season = progress.currentSeason;
    const int episode = progress.seasonProgress;
    // The very first episode has none before it, so it is read under its own number even when it
    // is not open yet.
    if (progress.currentEpisodeOpening || (episode <= 0 && season <= 0)) {
        return {season, episode, false};
    }
    // Season 1, episode 3, not yet open, gives season 1, episode 2 as the template.
    if (episode > 0) {
        return {season, episode - 1, true};
    }
    // Season 2, episode 0 after a season with a MaxEpisod of 10 gives season 1, episode 9. The
    // season is at least 1 here, and max keeps the episode from becoming -1 when MaxEpisod is 0.
    return {season - 1, std::max(story.SeasonAt(season - 1).MaxEpisod - 1, 0), true};
}

} // namespace

Load::Load(LoadingScreen& loadingScreen, const StoryList& storyListManager, ISaveDataLoader& episodeSaveLoader,
           ContentServiceResolver& resolver)
    : _loadingScreen(loadingScreen),
      _storyListManager(storyListManager),
      _episodeSaveLoader(episodeSaveLoader),
      _contentDeliveryService(resolver.GetGlobalService()) {}

const LoadCover* Load::GetMatchingCover(StoryID story) const {
    return Engine::FindBy(_covers.GetAllCovers(), &LoadCover::storyID, story);
}

Engine::Task<> Load::LoadData(StoryID story) {
    _loadingScreen.UpdateUITips("PlayerAuth.CatalogCheck");
    _loadingScreen.UpdateUIProgress(0.10);
    // A copy, so that the choice and the numbers written below agree even if the progress changes
    // during the await.
    const StoryInfo progress = Player::GetStoryInfo(story);
    const RecordChoice choice = ChooseRecord(progress, _storyListManager.StoryOrEmpty(story));

    _loadingScreen.UpdateUITips("PlayerAuth.CheckingSaves");
    _loadingScreen.UpdateUIProgress(0.15);
    const auto saves = co_await _episodeSaveLoader.LoadAsync(story, choice.season, {choice.episode}, choice.asTemplate);
    Player& player = Player::Instance();
    player.storyData = saves.StoryData;
    player.wardrobeData = saves.WardrobeData;
    // A finished special issue is read again without a restart, which is what would have deleted its record.
    const bool isReplay =
        progress.stiker == StorySticker::Completed && !progress.currentEpisodeOpening && !choice.asTemplate;
    player.episodeData = isReplay ? std::make_shared<EpisodeData>() : saves.Episodes.at(choice.episode);
    // A template still carries the numbers of the episode it came from, so the current position is
    // written over them.
    player.episodeData->seasonProgress = progress.seasonProgress;
    player.episodeData->currentSeason = progress.currentSeason;
    player.storyData->ActiveSlot = Player::GetActiveSlotIndex(story);

    _loadingScreen.UpdateUITips("PlayerAuth.Initializing");
    _loadingScreen.UpdateUIProgress(0.25);
    // A failure here makes Serve's loop run the whole method again, including the read of the
    // saves.
    co_await _contentDeliveryService.LoadExtraCatalogAsync(Engine::NameOf(story));
}

// Lets go of Player's records in memory; nothing in storage is touched here.
void Load::DeleteData() {
    Player& player = Player::Instance();
    player.storyData.reset();
    player.wardrobeData.reset();
    player.episodeData.reset();
}

void Load::OnCreated() {
    const LoadCover* cover = GetMatchingCover(CoverSave::Current().StoryID);
    if (!cover) {
        Engine::Log::Warning("No matching cover found for the current scene.");
    }
    // A null cover is allowed and gives no picture and no tips.
    _loadingScreen.SetupUI(cover);
}

// Takes the request by value, so a later change to CoverSave::Current() does not affect a run that
// is waiting.
Engine::Task<> Load::Serve(CoverSave request) {
    if (request.Scene == SceneKeys::MainMenu) {
        DeleteData();
    } else {
        for (QString failure; !(failure = co_await TryLoadData(request.StoryID)).isEmpty();) {
            if (!co_await Ui::AskToRetryOrGoBack(failure)) {
                DeleteData();
                co_return _loadingScreen.LoadMenuScene();
            }
        }
        // The same value at which SceneLoader's progress begins, so the bar does not jump when it
        // takes over.
        _loadingScreen.UpdateUIProgress(0.3);
    }
    _loadingScreen.Loader(request.Scene, request.ExtraKeys);
}

// Returns the failure as text because Serve has to await the player's answer, and co_await is not
// allowed inside a catch handler.
Engine::Task<QString> Load::TryLoadData(StoryID story) {
    try {
        co_await LoadData(story);
        co_return QString();
    } catch (const UnreadableSaves& error) {
        Engine::Log::Error("[Load] {0}", error.what());
        co_return error.Explanation();
    } catch (const std::exception& error) {
        Engine::Log::Error("[Load] {0}", error.what());
    }
    co_return "Internet";
}

} // namespace Episodes
