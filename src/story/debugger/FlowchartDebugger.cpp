/*
 * Lets a developer watch for a block and edit variables and recorded forks while the story runs.
 * Opening the panel rebuilds the variable editors and then refreshes the lists in a chain: the
 * season handler fills the episodes and calls the episode handler, which fills the forks and emits
 * changed. Adding or deleting a fork enters that chain again at the episode. Block names and the
 * current season and episode are read once, on the first frame.
 */
#include "story/debugger/FlowchartDebugger.h"

#include "data/records/Player.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "story/assets/StoryDB.h"
#include "story/debugger/VaribleDebugger.h"
#include "story/engine/Flowchart.h"
#include "story/engine/Signals.h"
#include "story/stock/StockSignals.h"

namespace Narrex {
namespace {

using Data::Player;

/// The history grows to reach a typed number, so a slip of the finger must not make it huge.
constexpr int HighestNumber = 999;

QStringList OrNone(const QStringList& options) {
    return options.isEmpty() ? QStringList{"none"} : options;
}

QStringList Numbers(qsizetype count) {
    QStringList numbers;
    for (qsizetype number = 1; number <= count; ++number) {
        numbers.append(QString::number(number));
    }
    return numbers;
}

// The options must not be empty, or the upper bound would fall below the lower one; OrNone sees to
// that where a list may have no entries. Index 5 among 3 options becomes 2.
int Within(const QStringList& options, int index) {
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

} // namespace

FlowchartDebugger* FlowchartDebugger::instans() {
    Engine::Scene* scene = Engine::SceneManager::Current().Active();
    return scene ? scene->Root().Find<FlowchartDebugger>() : nullptr;
}

void FlowchartDebugger::OnFirstFrame() {
    for (const auto& block : _flowchart.Blocks()) {
        _blocks.append(block->BlockName);
    }
    const Data::StoryInfo& progress = Player::GetStoryInfo(_storyDB.storyID);
    _seasonNumber = progress.currentSeason;
    _episodesCount = progress.seasonProgress;
    // At this level they reach the debug console whatever the log's threshold.
    Engine::Log::Error("Player.StoryData.ActiveSlot: {0}", Player::StoryData().ActiveSlot);
    Engine::Log::Error("seasonNumber: {0}", _seasonNumber);

    Engine::AppState<BlockSignals>().OnBlockStart.Subscribe(*this, [this](const Block& block) {
        // The name is tested first, so another block's start leaves the mark set. The exchange
        // clears it, and later starts of the target emit nothing until it is marked again.
        if (block.BlockName == targetBlockName && std::exchange(isAutoClick, false)) {
            Q_EMIT changed();
        }
    });
    Engine::AppState<DebugSignals>().OnBreak.Subscribe(*this, [this] { OnToggle(true); });
    Q_EMIT changed();
}

void FlowchartDebugger::OnToggle(bool isOn) {
    _isOpen = isOn;
    if (isOn) {
        RefreshVariable();
        _seasons = Numbers(_seasonNumber + 1);
        OnSeasonDropdownChanged(_season);
    }
    Q_EMIT changed();
}

void FlowchartDebugger::OnSeasonDropdownChanged(int season) {
    if (season < 0) {
        return;
    }
    _season = season;
    if (season == _seasonNumber) {
        _episodes = Numbers(_episodesCount + 1);
    } else {
        auto& seasons = Player::StoryData().ActiveHistory().SeasonForks;
        // Grows the history to hold this season and never shrinks it, so the index below is in
        // range.
        seasons.resize(std::max<std::size_t>(seasons.size(), season + 1));
        _episodes = OrNone(Numbers(std::ssize(seasons[season].EpisodesForks)));
    }
    OnEpisodeDropdownChanged(Within(_episodes, _episode));
}

void FlowchartDebugger::OnEpisodeDropdownChanged(int episode) {
    if (episode < 0) {
        return;
    }
    _episode = episode;
    const std::vector<QString>& forks = ForksOf(_season, episode);
    // A copy for display, so it must be filled again after the stored list changes.
    _forks = OrNone({forks.begin(), forks.end()});
    _fork = Within(_forks, _fork);
    Q_EMIT changed();
}

void FlowchartDebugger::AddFork() {
    bool hasEpisode = false;
    const int episode = episodeInput.toInt(&hasEpisode);
    if (hasEpisode) {
        const int season = seasonInput.toInt();
        // A season that is not a number reads as 0 and is refused here too. The inputs then stay
        // as typed, whereas an unreadable episode skips the adding and clears them.
        if (std::min(season, episode) < 1 || std::max(season, episode) > HighestNumber) {
            return;
        }
        ForksOf(season - 1, episode - 1).push_back(forkInput);
    }
    seasonInput = episodeInput = forkInput = QString();
    OnEpisodeDropdownChanged(_episode);
}

void FlowchartDebugger::DeteleFork() {
    // Tested against the stored list, because the shown one holds "none" when there is nothing to
    // delete.
    if (std::vector<QString>& forks = ForksOf(_season, _episode); _fork >= 0 && _fork < std::ssize(forks)) {
        forks.erase(forks.begin() + _fork);
    }
    OnEpisodeDropdownChanged(_episode);
}

void FlowchartDebugger::OnToggleChanged() {
    targetBlockName = _blocks.value(_block);
    // Set before Execute, which may start the target block and so clear the mark.
    isAutoClick = true;
    if (Command* command = _flowchart.SelectedBlock ? _flowchart.SelectedBlock->ActiveCommand() : nullptr) {
        command->Execute();
    }
    OnToggle(false);
}

void FlowchartDebugger::RefreshVariable() {
    // Without this, each opening would add another editor for the same variable.
    for (VaribleDebugger* editor : FindAll<VaribleDebugger>()) {
        editor->SetActive(false);
        editor->Destroy();
    }
    for (const auto& variable : _flowchart.Variables()) {
        if (variable->As<BooleanVariable>()) {
            AddAt<ToggleDebugger>("container", *variable);
        } else if (variable->As<IntegerVariable>() || variable->As<StringVariable>()) {
            AddAt<InputFieldDebugger>("container", *variable);
        }
    }
}

// Callers push and erase through the returned reference, which changes the player's data directly.
std::vector<QString>& FlowchartDebugger::ForksOf(int season, int episode) const {
    if (season == _seasonNumber && episode == _episodesCount) {
        return Player::EpisodeData().episodeFork.Forks;
    }
    return Player::StoryData().ActiveHistory().Episode(season, episode).Forks;
}

} // namespace Narrex
