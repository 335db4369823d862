/*
 * Opens an episode once and lets the story continue in either case. The flag
 * currentEpisodeOpening, which the ending commands clear, decides whether the opening steps run.
 */
#include "episodes/lifecycle/OpeningCommands.h"

#include "data/currency/ICurrencyService.h"
#include "data/online/AnalyticsEvent.h"
#include "data/records/Player.h"
#include "story/assets/StoryDB.h"

namespace Episodes {

using namespace Data;

void OpeningCommand::OnEnter() {
    const StoryID story = Service<Narrex::StoryDB>().storyID;
    // The exchange sets the flag and gives its old value, so the write made in Open already
    // includes it.
    if (StoryInfo& progress = Player::GetStoryInfo(story); !std::exchange(progress.currentEpisodeOpening, true)) {
        Open(story, progress);
    }
    Continue();
}

void DiscardEnergyCommand::Open(StoryID story, StoryInfo& progress) {
    AnalyticsEvent::StoryStart(Engine::NameOf(story), Engine::Format("season_{0}_episode_{1}", progress.currentSeason,
                                                                     progress.seasonProgress));
    // Set before the energy is spent, as that call is relied on to write the record.
    progress.stiker = StorySticker::Continue;
    Service<ICurrencyService>().TrySpendEnergy(1);
}

void OpenEpisodeCommand::Open(StoryID, StoryInfo& progress) {
    progress.stiker = StorySticker::ContinueSpecialIssue;
    Player::SavePlayerData();
}

} // namespace Episodes
