/*
 * Fetches chosen episodes for offline reading. The constructor flattens the seasons into rows, and
 * the order of Titles is the one that Select's row numbers refer to. DownloadAndReport wraps the
 * work in an overlay and ends with one message. The work itself runs in a fixed order of
 * catalogue, files, saves and offline keys, so a failure on the way leaves the episodes unmarked.
 */
#include "episodes/downloads/DownloadMenu.h"

#include "data/records/Player.h"
#include "data/records/SceneKeys.h"
#include "data/records/StoryInfo.h"
#include "episodes/covers/EpisodeTitle.h"
#include "episodes/delivery/ContentKeyTracker.h"
#include "episodes/delivery/ContentServiceResolver.h"
#include "episodes/delivery/IDownloadQueue.h"
#include "episodes/saves/ISaveDataLoader.h"
#include "ui/modal/ModalManager.h"

namespace Episodes {
namespace {

constexpr auto Done = "DownloadMenu.Done";
constexpr auto Failed = "DownloadMenu.Error";

} // namespace

// GetGlobalService throws until the login has chosen a service, so the menu cannot be made before
// that. The service is taken once, here, and a later switch does not reach an open menu.
DownloadMenu::DownloadMenu(Data::StoryID storyID, const Data::Story& story, ContentKeyTracker& keyTracker,
                           Ui::PlugScreen::Factory& plugScreenFactory, ISaveDataLoader& saveDataLoader,
                           ContentServiceResolver& resolver, IDownloadQueue& downloadQueue)
    : _storyID(storyID),
      _keyTracker(keyTracker),
      _plugScreenFactory(plugScreenFactory),
      _saveDataLoader(saveDataLoader),
      _contentDeliveryService(resolver.GetGlobalService()),
      _downloadQueue(downloadQueue) {
    for (int season = 0; season < std::ssize(story.Seasons); ++season) {
        // Only released episodes get a row. With three released in the first season and two in the
        // second, row 3 is season 1, episode 0.
        for (int episode = 0; episode < story.Seasons[season].EpisodesInRelease; ++episode) {
            _episodes.push_back({season, episode, EpisodeTitle(season, episode)});
        }
    }
}

QStringList DownloadMenu::Titles() const {
    QStringList titles;
    std::ranges::transform(_episodes, std::back_inserter(titles), &EpisodeDownloadData::Title);
    return titles;
}

// Each call flips the state, so calls have to come in pairs around the work.
void DownloadMenu::PlugHundler() {
    if (_plugScreen) {
        _plugScreen.reset();
    } else {
        _plugScreen.emplace(_plugScreenFactory);
    }
}

Engine::Task<> DownloadMenu::DownloadAndReport() {
    PlugHundler();
    // Stands as the outcome if an exception prevents the assignment below.
    QString outcome = Failed;
    try {
        outcome = co_await DownloadSelectedEpisodes();
    } catch (const std::exception& error) {
        Engine::Log::Error("[DownloadMenu] {0}", error.what());
    }
    // Reached after a caught failure as well, so the overlay does not stay over the menu.
    PlugHundler();
    if (outcome == Done) {
        Close();
    }
    Ui::ModalManager::Show(outcome, {{"ОК"}});
}

Engine::Task<QString> DownloadMenu::DownloadSelectedEpisodes() {
    // Comes first because it makes the scenes known that the requests below name.
    co_await _contentDeliveryService.LoadExtraCatalogAsync(Engine::NameOf(_storyID));
    QStringList requests;
    for (const EpisodeDownloadData& episode : _episodes) {
        if (episode.Selected) {
            requests.append(Data::SceneKeys::Episode(_storyID, episode.SeasonId, episode.EpisodeIndex));
        }
    }
    if (requests.isEmpty()) {
        co_return "DownloadMenu.NotSelected";
    }
    // Added after the check for an empty selection, which it would otherwise hide.
    requests.append(Data::SceneKeys::Wardrobe(_storyID));
    if (!co_await _downloadQueue.DownloadAsync(requests)) {
        co_return Failed;
    }
    // Without its saves an episode would start offline from blank records, which would later replace the real ones.
    co_await DownloadAllSaves();
    // Comes last, because these keys are what lets HashKey allow a scene offline.
    _keyTracker.AddDownloadKey(requests);
    co_return Done;
}

Engine::Task<> DownloadMenu::DownloadAllSaves() {
    const Data::StoryInfo& progress = Data::Player::GetStoryInfo(_storyID);
    std::map<int, std::vector<int>> reached;
    for (const EpisodeDownloadData& episode : _episodes) {
        // Pairs compare by season first, then by episode. With progress at season 1, episode 2,
        // both (0, 5) and (1, 2) are reached and (1, 3) is not. Selection plays no part, so saves
        // of unselected episodes are loaded too.
        if (std::pair(episode.SeasonId, episode.EpisodeIndex) <=
            std::pair(progress.currentSeason, progress.seasonProgress)) {
            reached[episode.SeasonId].push_back(episode.EpisodeIndex);
        }
    }
    for (const auto& [season, episodes] : reached) {
        co_await _saveDataLoader.LoadAsync(_storyID, season, episodes, false);
    }
}

} // namespace Episodes
