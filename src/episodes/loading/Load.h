#pragma once

#include "engine/scene/SceneObject.h"
#include "episodes/loading/CoverSave.h"
#include "episodes/loading/LoadCover.h"

namespace Data {
struct StoryList;
}

namespace Episodes {

class ContentServiceResolver;
class IContentService;
class ISaveDataLoader;
class LoadingScreen;

/// Serves the hand-off in the loading-screen scene: puts the story's records into Player, or takes them out on the way
/// to the menu, and then lets the loading screen load the target.
class Load : public Engine::SceneObject {
public:
    Load(LoadingScreen& loadingScreen, const Data::StoryList& storyListManager, ISaveDataLoader& episodeSaveLoader,
         ContentServiceResolver& resolver);

    const LoadCover* GetMatchingCover(Data::StoryID story) const;
    Engine::Task<> LoadData(Data::StoryID story);
    static void DeleteData();

private:
    void OnCreated() override;
    void OnFirstFrame() override { Start(Serve(CoverSave::Current())); }
    Engine::Task<> Serve(CoverSave request);
    /// Empty once the records are in Player; otherwise the text that tells the player what failed.
    Engine::Task<QString> TryLoadData(Data::StoryID story);

    LoadingScreen& _loadingScreen;
    const Data::StoryList& _storyListManager;
    ISaveDataLoader& _episodeSaveLoader;
    IContentService& _contentDeliveryService;
    LoadCovers _covers;
};

} // namespace Episodes
