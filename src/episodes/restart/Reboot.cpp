/*
 * Offers the points a story can be replayed from and carries out the choice. The rows for the
 * current episode and season restart directly, while the choice rows open a list whose pick comes
 * back through the same two methods. Both end in ConfirmAndRestart, which asks, moves the saved
 * progress back and then starts the episode. Season and progress are copied at construction, so
 * rows and lists describe the moment the screen was made.
 */
#include "episodes/restart/Reboot.h"

#include "data/currency/ICurrencyService.h"
#include "data/database/DBProcessor.h"
#include "data/records/Player.h"
#include "data/records/StoryInfo.h"
#include "engine/core/Enum.h"
#include "engine/localization/Localization.h"
#include "episodes/loading/EpisodeLoader.h"
#include "ui/base/ScopedPlug.h"
#include "ui/modal/ModalManager.h"
#include "ui/modal/Prompts.h"

#include <QQuickItem>

namespace Episodes {

using Data::Player;
using Engine::Localization::Translate;

Reboot::Reboot(const Cover& cover, Data::ICurrencyService& currencyService, EpisodeLoader& episodeLoader,
               const Data::StoryList& storyList, RebootButton::Factory& buttonFactory,
               DropdownReboot::Factory& dropdownFactory, Ui::PlugScreen::Factory& plugScreenFactory,
               Data::ConnectivityManager& connectivityManager)
    : _cover(cover),
      _story(storyList.StoryOrEmpty(cover.storyID)),
      _currentSeason(Player::GetStoryInfo(cover.storyID).currentSeason),
      _seasonProgress(Player::GetStoryInfo(cover.storyID).seasonProgress),
      _currencyService(currencyService),
      _episodeLoader(episodeLoader),
      _buttonFactory(buttonFactory),
      _dropdownFactory(dropdownFactory),
      _plugScreenFactory(plugScreenFactory),
      _connectivityManager(connectivityManager) {}

void Reboot::OnCreated() {
    const int released = _story.SeasonAt(_currentSeason).EpisodesInRelease;
    // Progress counts from 0, so progress equal to the released count points past the last episode
    // out. With 5 released, progress 5 means a sixth episode that cannot be played yet, and the
    // row is disabled.
    AddRow("Current", "Episode", released != _seasonProgress, [this] { RebootEpisode(_seasonProgress); });
    AddRow("Current", "Season", released != 0, [this] { RebootSeason(_currentSeason); });
    // At progress 0 a list could offer nothing beyond what the first row already does.
    if (_seasonProgress != 0) {
        AddRow("Choice", "Episode", true, [this] { OpenEpisodeList(); });
    }
    if (_currentSeason != 0) {
        AddRow("Choice", "Season", true, [this] { OpenSeasonList(); });
    }
}

void Reboot::AddRow(const QString& firstKey, const QString& secondKey, bool enabled, Engine::Action action) {
    const QString text = Translate(firstKey) + ' ' + Translate(secondKey).toLower();
    _buttonFactory.Create(text, std::move(action), &Child("rows")).Item().setEnabled(enabled);
}

void Reboot::OpenEpisodeList() {
    // Counts as 1 in the loop bound below and so takes the unreleased episode off the list. With 5
    // released, progress 5 lists episodes 0 to 4, and progress 3 lists 0 to 3.
    const bool isUnreleased = _seasonProgress == _story.SeasonAt(_currentSeason).EpisodesInRelease;
    QStringList options;
    for (int episode = 0; episode <= _seasonProgress - isUnreleased; ++episode) {
        options.append(Engine::Format("{0} {1}, {2} {3}", Translate("Season"), _currentSeason + 1, Translate("Episode"),
                                      episode + 1));
    }
    // The options start at episode 0 without gaps, so a position is the episode's index.
    _dropdownFactory.Create(options, Bound([this](int episode) { RebootEpisode(episode); }));
}

void Reboot::OpenSeasonList() {
    QStringList options;
    // Maps a position back to its season, since seasons with nothing released are skipped. If
    // season 1 of 0 to 2 is empty, position 1 means season 2.
    std::vector<int> seasons;
    for (int season = 0; season <= _currentSeason && season < std::ssize(_story.Seasons); ++season) {
        if (_story.Seasons[season].EpisodesInRelease != 0) {
            options.append(Engine::Format("{0} {1}", Translate("Season"), season + 1));
            seasons.push_back(season);
        }
    }
    _dropdownFactory.Create(options, Bound([this, seasons](int option) { RebootSeason(seasons[option]); }));
}

Engine::Task<> Reboot::ConfirmAndRestart(int value, Scope scope) {
    // This only checks the energy and spends none. Stories of another type skip it.
    if (_story.Type == Data::StoryType::Story && !_currencyService.CanSpendEnergy(1)) {
        Ui::ModalManager::Show("Energy.Empty", {{"Back"}});
        co_return;
    }
    {
        // The plug lives to the end of this block, so it is gone after a refusal or an exception,
        // and before the episode loads.
        const Ui::ScopedPlug plug(_plugScreenFactory);
        const QString body = scope == Scope::Season ? "Restart.Season" : "Restart.Episode";
        if (!co_await Ui::Ask(body, "Restart", "Сancel", "Confirmation.AreYouSure")) {
            co_return;
        }
        // Waits after the player agrees and before anything is deleted.
        co_await Ui::WaitForConnection(_connectivityManager);
        co_await MoveProgressBack(value, scope);
    }
    _episodeLoader.LoadEpisode(_cover);
    Close();
}

Engine::Task<> Reboot::MoveProgressBack(int value, Scope scope) {
    const Data::StoryID story = _cover.storyID;
    // A season restart deletes below story and slot, an episode restart below the season too. In
    // slot 1, season 2, going back to episode 3 gives a path ending in "1/2/" and the value 3.
    QString path = Engine::Format("{0}/{1}/", Engine::NameOf(story), Player::GetActiveSlotIndex(story));
    if (scope == Scope::Episode) {
        path += Engine::Format("{0}/", _currentSeason);
    }
    // The deletion comes before the progress changes, so if it throws, the progress in memory
    // stays as it was.
    co_await Data::DBProcessor::DeleteData(path, value, scope == Scope::Season);

    Data::StoryInfo& progress = Player::GetStoryInfo(story);
    if (scope == Scope::Season) {
        progress.currentSeason = value;
    }
    progress.seasonProgress = scope == Scope::Season ? 0 : value;
    progress.currentEpisodeOpening = false;
    progress.variables.clear();
    co_await Player::SavePlayerData();
}

} // namespace Episodes
