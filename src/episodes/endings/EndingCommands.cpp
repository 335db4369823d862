/*
 * Closes an episode in a fixed order. The records and the reward are settled first, then the
 * screen fades out, the end screen is created behind the full fade, and the fade is taken back
 * before the command continues. Settling is common to the endings, which differ in two hooks: how
 * much is paid and how the slot's progress moves on.
 */
#include "episodes/endings/EndingCommands.h"

#include "data/currency/ICurrencyService.h"
#include "data/gamedata/GameBalance.h"
#include "data/online/ConnectivityManager.h"
#include "data/records/EpisodeData.h"
#include "data/records/Player.h"
#include "data/records/StoryData.h"
#include "episodes/endings/FinalUI.h"
#include "episodes/endings/IRatingSignal.h"
#include "story/assets/StoryDB.h"
#include "story/camera/CameraManager.h"
#include "story/engine/NarrexManager.h"
#include "story/format/FieldKinds.h"
#include "story/speakers/ISpeakerAnimator.h"

namespace Episodes {

using namespace Data;
using namespace Narrex;

void EndingCommand::Describe(Fields& fields) {
    fields.Optional("duration", _duration, "Seconds of each half of the fade to the end screen.");
    fields.Optional("fadeColor", _fadeColor);
    if (_finalIndex) {
        fields.Optional("finalIndex", *_finalIndex, "Tells this ending from the story's others, seasons' included.");
    }
}

void EndingCommand::OnEnter() {
    Service<ISpeakerAnimator>().HideLast();
    CameraManager& camera = NarrexManager::Instance()->GetCameraManager();
    camera.SetScreenFadeTexture(_fadeColor);
    const int coins = Settle(Service<StoryDB>().storyID);
    // The stat lines are read here, before the fade starts, and travel with the callback together
    // with the coins.
    camera.Fade(1, _duration,
                WhileExecuting().Bound([this, coins, stats = StatLines()] { ShowEndScreen(coins, stats); }));
}

int EndingCommand::Settle(StoryID story) {
    StoryData& storyData = Player::StoryData();
    const EpisodeData& episode = Player::EpisodeData();
    storyData.AddStoryForks(story, episode.episodeFork, episode.currentSeason, episode.seasonProgress);

    const bool isOffline = Service<ConnectivityManager>().ForceOfflineMode;
    // HasFinalID must be asked before AddFinalID records the id. The other way round a first
    // FinalStory would pay 10 instead of 100. Offline play pays nothing, and a negative reward
    // counts as 0.
    const int coins = isOffline ? 0 : std::max(Reward(_finalIndex && storyData.HasFinalID(*_finalIndex)), 0);
    if (_finalIndex) {
        storyData.AddFinalID(*_finalIndex);
    }

    // The progress changes first, so that one write of the player's record holds both it and the reward.
    StoryInfo& progress = Player::GetStoryInfo(story);
    progress.currentEpisodeOpening = false;
    Advance(progress);
    // When coins are paid, the currency service is relied on to write the player's record. With 0
    // coins it is not called, so the record is saved directly.
    if (coins > 0) {
        Service<ICurrencyService>().TryAddCoins(coins);
    } else {
        Player::SavePlayerData();
    }
    Player::SaveData(story);
    return coins;
}

std::vector<VariableInfo> EndingCommand::StatLines() const {
    std::vector<VariableInfo> lines;
    for (const StoryAsset& alias : Service<StoryDB>().GetAliases()) {
        // A stat that the episode never recorded still gets its line, with the value "0".
        const auto* stat = Engine::FindBy(Player::EpisodeData().variables, &SerializedVariable::name, alias.key);
        if (stat) {
            Engine::Log::Info("{0} exist in player variables , calculating diff", alias.id);
        }
        lines.push_back({alias.key, stat ? stat->value : "0", alias.sprite});
    }
    return lines;
}

void EndingCommand::ShowEndScreen(int coins, const std::vector<VariableInfo>& stats) {
    Service<FinalUI::Factory>().Create(coins, stats, true);
    // The rating signal is optional, and the ending goes on without it.
    if (auto* rating = TryService<IRatingSignal>()) {
        rating->EndEpisodeSignal.Raise(1);
    }
    NarrexManager::Instance()->GetCameraManager().Fade(0, _duration, Continuation());
}

int FinalSeason::Reward(bool reachedBefore) const {
    return reachedBefore ? 10 : Service<GameBalance>().GetFinalSeasonCount();
}

void FinalSeason::Advance(StoryInfo& progress) const {
    progress.AddCurrentSeason();
    progress.seasonProgress = 0;
}

} // namespace Episodes
