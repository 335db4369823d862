/*
 * Leads from the main menu to a story's next episode or to its wardrobe. Both entries pass a
 * coroutine to Travel, which puts up a loading element, and ConnectedAsync awaits it after the
 * connection check and turns exceptions into a modal. The episode goes by the hand-off, so its
 * records are read in the loading-screen scene, while the wardrobe's record is read here and its
 * scene is loaded directly. In forced offline mode both routes first check that their scenes are
 * on the device.
 */
#include "episodes/loading/EpisodeLoader.h"

#include "data/currency/ICurrencyService.h"
#include "data/database/DBProcessor.h"
#include "data/gamedata/StoryList.h"
#include "data/online/ConnectivityManager.h"
#include "data/records/DataKeys.h"
#include "data/records/Player.h"
#include "data/records/PlayerData.h"
#include "data/records/WardrobeData.h"
#include "data/storage/LocalFileHelper.h"
#include "data/sync/SyncRegistry.h"
#include "episodes/covers/Cover.h"
#include "episodes/delivery/ContentKeyTracker.h"
#include "episodes/delivery/ContentServiceResolver.h"
#include "episodes/delivery/IDownloadQueue.h"
#include "episodes/saves/UnreadableSaves.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"
#include "story/hud/WardrobeSettings.h"
#include "ui/modal/ModalManager.h"
#include "ui/modal/Prompts.h"

namespace Episodes {

using namespace Data;

EpisodeLoader::EpisodeLoader(ContentKeyTracker& keyTracker, ICurrencyService& currencyService,
                             ContentServiceResolver& resolver, const StoryList& storyListManager,
                             LoadingScene::Factory& loadingSceneFactory, ConnectivityManager& connectivityManager,
                             IDownloadQueue& downloadQueue)
    : _keyTracker(keyTracker),
      _currencyService(currencyService),
      _contentDeliveryService(resolver.GetGlobalService()),
      _storyListManager(storyListManager),
      _loadingSceneFactory(loadingSceneFactory),
      _connectivityManager(connectivityManager),
      _downloadQueue(downloadQueue) {}

// The energy check comes before Travel, so a refusal neither puts up a loading element nor ends a
// request that is under way.
void EpisodeLoader::LoadEpisode(const Cover& cover) {
    if (MayStart(cover.storyID)) {
        Travel(LoadAsync(cover.storyID));
    } else {
        Ui::ModalManager::Show("Energy.Empty", {{"Back"}});
    }
}

void EpisodeLoader::LoadWardrobe(StoryID storyID, const QString& sceneName) {
    // SceneDoors::LeaveWardrobe reads this to find its way back, so it is set before the trip
    // starts.
    Narrex::WardrobeSettings::Current().BackScene = sceneName;
    Travel(LoadWardrobeAsync(storyID));
}

// An episode that is already open, or a special issue, may start with no energy left; otherwise
// one unit must be affordable.
bool EpisodeLoader::MayStart(StoryID storyID) const {
    const StoryInfo& progress = Player::GetStoryInfo(storyID);
    const bool isSpecial = progress.stiker == StorySticker::SpecialIssue ||
                           progress.stiker == StorySticker::ContinueSpecialIssue ||
                           _storyListManager.StoryOrEmpty(storyID).Type == StoryType::Special;
    return isSpecial || progress.currentEpisodeOpening || _currencyService.CanSpendEnergy(1);
}

void EpisodeLoader::Travel(Engine::Task<> road) {
    // The new loading element replaces that of an earlier request, so that request ends too.
    _owner.EndAll();
    // Created before the road starts, so that its steps and its failure messages find an element
    // to work on.
    _loadingScene = &_loadingSceneFactory.Create(true);
    _owner.Start(ConnectedAsync(std::move(road)));
}

// UnreadableSaves brings its own explanation, so its handler stands first; other standard
// exceptions are shown as "Internet", whatever their cause.
Engine::Task<> EpisodeLoader::ConnectedAsync(Engine::Task<> road) {
    co_await Ui::WaitForConnection(_connectivityManager);
    try {
        co_await road;
    } catch (const UnreadableSaves& error) {
        Engine::Log::Error("[EpisodeLoader] {0}", error.what());
        TurnBack(error.Explanation(), "Back");
    } catch (const std::exception& error) {
        Engine::Log::Error("[EpisodeLoader] {0}", error.what());
        TurnBack("Internet", "Back");
    }
}

Engine::Task<> EpisodeLoader::LoadAsync(StoryID storyID) {
    const int season = Player::GetStoryInfo(storyID).currentSeason;
    const int episode = Player::GetStoryInfo(storyID).seasonProgress;
    // The progress counts from zero and EpisodesInRelease is a count: with 8 in release, progress
    // 7 still loads, while 8 closes the element and leaves the player in the menu.
    if (episode >= _storyListManager.StoryOrEmpty(storyID).SeasonAt(season).EpisodesInRelease) {
        co_return Element().Close();
    }
    const QString episodeScene = SceneKeys::Episode(storyID, season, episode);
    const QString wardrobeScene = SceneKeys::Wardrobe(storyID);
    if (_connectivityManager.ForceOfflineMode) {
        // The wardrobe scene is checked too, because it travels with the episode as an extra key.
        if (!co_await IsAvailableOffline(storyID, {episodeScene, wardrobeScene})) {
            co_return TurnBack("Offline.Episode_missing", "OK");
        }
        co_await SyncRegistry::Register(
            {DataKeys::Story(storyID), DataKeys::Wardrobe(storyID),
             DataKeys::Episode(storyID, Player::GetActiveSlotIndex(storyID), season, episode)});
    }
    // Set only after the checks, so a refused trip leaves the previous story current.
    Player::PlayerData().currentStory = storyID;
    Narrex::NarrexManager::Instance()->GetMusicManager().StopMusic();
    Element().LoadScene(episodeScene, storyID, {wardrobeScene});
}

Engine::Task<> EpisodeLoader::LoadWardrobeAsync(StoryID storyID) {
    const QString wardrobeScene = SceneKeys::Wardrobe(storyID);
    if (_connectivityManager.ForceOfflineMode) {
        if (!co_await IsAvailableOffline(storyID, {wardrobeScene})) {
            co_return TurnBack("Offline.Wardrobe_missing", "OK");
        }
        co_await SyncRegistry::Register({DataKeys::Wardrobe(storyID)});
    }
    Player::PlayerData().currentStory = storyID;
    // Taken before the read, so that the exception gets a count that does not yet include this
    // read's failures.
    const int refusedBefore = LocalFileHelper::DeviceReadFailures();
    auto wardrobe = co_await DBProcessor::GetOrCreateData<WardrobeData>(DataKeys::Wardrobe(storyID));
    // Thrown before Player is touched, so a failed read leaves the wardrobe record that was there.
    if (!wardrobe) {
        throw UnreadableSaves(WardrobeData::Name, refusedBefore);
    }
    Player::Instance().wardrobeData = std::move(wardrobe);
    // The direct route bypasses Load::LoadData, which loads this catalogue for the hand-off, so it
    // has to happen here before the scene is loaded.
    co_await _contentDeliveryService.LoadExtraCatalogAsync(Engine::NameOf(storyID));
    Narrex::NarrexManager::Instance()->GetMusicManager().StopMusic();
    // This is a single try without a retry prompt; a failure reaches ConnectedAsync, which shows
    // the modal and closes the element.
    co_await Element().LoadSceneAsync(wardrobeScene);
}

// The key tracker must answer true for each scene, and nothing may be left to download: a
// remaining size of 12 MB gives false, 0 gives true.
Engine::Task<bool> EpisodeLoader::IsAvailableOffline(StoryID storyID, QStringList scenes) {
    if (!std::ranges::all_of(scenes, [this](const QString& scene) { return _keyTracker.HashKey(scene); })) {
        co_return false;
    }
    try {
        co_await _contentDeliveryService.LoadExtraCatalogAsync(Engine::NameOf(storyID));
    } catch (const std::exception&) {
        co_return true; // The road loads the catalogue again further on, and reports the failure there.
    }
    // A catalogue that is newer than the download may name files that were never fetched.
    co_return co_await _downloadQueue.GetSizeMbAsync(scenes) == 0;
}

LoadingScene& EpisodeLoader::Element() {
    // Another screen may have taken its place meanwhile.
    if (!_loadingScene || _loadingScene->IsDestroyed()) {
        _loadingScene = &_loadingSceneFactory.Create(true);
    }
    return *_loadingScene;
}

void EpisodeLoader::TurnBack(const QString& message, const QString& button) {
    Ui::ModalManager::Show(message, {{button}});
    Element().Close();
}

} // namespace Episodes
