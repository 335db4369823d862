/*
 * Chooses where the flowchart starts. The story's progress tells whether the episode was opened
 * before, and a short-lived EpisodeHandler prepares the scene accordingly and returns a position.
 */
#include "episodes/lifecycle/StartOrLoad.h"

#include "data/gamedata/StoryList.h"
#include "data/records/Player.h"
#include "data/records/StoryInfo.h"
#include "episodes/lifecycle/EpisodeHandler.h"
#include "story/assets/StoryDB.h"
#include "story/choices/EpisodePriceCache.h"
#include "story/engine/Flowchart.h"
#include "story/format/FieldKinds.h"

namespace Episodes {

void StartOrLoad::Describe(Narrex::Fields& fields) {
    fields.Required("targetBlock", _targetBlock, "Where the episode begins.");
}

void StartOrLoad::OnEnter() {
    try {
        StartEpisode();
    } catch (const std::exception& error) {
        // An error is logged and goes no further, so the command continues even if the scene was
        // only partly set up.
        Engine::Log::Error("Error in OnEnter: {0}", error.what());
    }
    Continue();
}

void StartOrLoad::StartEpisode() {
    const Data::StoryID story = Service<Narrex::StoryDB>().storyID;
    Data::StoryInfo& progress = Data::Player::GetStoryInfo(story);
    const Data::Season season = Service<Data::StoryList>().StoryOrEmpty(story).SeasonAt(progress.currentSeason);
    Service<Narrex::EpisodePriceCache>().Initialize(season.MaxEpisod, progress.seasonProgress, progress.currentSeason);

    const auto handler = GetFlowchart().Services().Make<EpisodeHandler>();
    const auto [block, command] =
        progress.currentEpisodeOpening ? handler->HandleExistingEpisode() : handler->HandleNewEpisodeAsync(progress);
    // The saved command counts only within its own block. When the target block stands in for it,
    // the number is 0, so the episode starts at the beginning.
    GetFlowchart().SetStartBlock(block ? block : _targetBlock, block ? command : 0);
}

} // namespace Episodes
