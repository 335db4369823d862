#pragma once

#include "episodes/loading/LoadingScene.h"

namespace Data {
class ICurrencyService;
struct StoryList;
} // namespace Data

namespace Episodes {

class ContentServiceResolver;
class IContentService;
class IDownloadQueue;
struct Cover;

/// The main menu's roads to a story: to the episode that is next, and to its wardrobe. No energy is spent here.
class EpisodeLoader {
public:
    EpisodeLoader(ContentKeyTracker& keyTracker, Data::ICurrencyService& currencyService,
                  ContentServiceResolver& resolver, const Data::StoryList& storyListManager,
                  LoadingScene::Factory& loadingSceneFactory, Data::ConnectivityManager& connectivityManager,
                  IDownloadQueue& downloadQueue);

    void LoadEpisode(const Cover& cover);
    /// `sceneName` is the scene that the wardrobe returns to.
    void LoadWardrobe(Data::StoryID storyID, const QString& sceneName);

private:
    bool MayStart(Data::StoryID storyID) const;
    void Travel(Engine::Task<> road);
    Engine::Task<> ConnectedAsync(Engine::Task<> road);
    Engine::Task<> LoadAsync(Data::StoryID storyID);
    Engine::Task<> LoadWardrobeAsync(Data::StoryID storyID);
    Engine::Task<bool> IsAvailableOffline(Data::StoryID storyID, QStringList scenes);
    LoadingScene& Element();
    void TurnBack(const QString& message, const QString& button);

    ContentKeyTracker& _keyTracker;
    Data::ICurrencyService& _currencyService;
    IContentService& _contentDeliveryService;
    const Data::StoryList& _storyListManager;
    LoadingScene::Factory& _loadingSceneFactory;
    Data::ConnectivityManager& _connectivityManager;
    IDownloadQueue& _downloadQueue;
    QPointer<LoadingScene> _loadingScene;
    Engine::Owner _owner;
};

} // namespace Episodes
