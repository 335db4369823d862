#pragma once

#include "episodes/loading/LoadingScene.h"
#include "story/hud/Doors.h"

namespace Episodes {

/// Fades out the music and the ambience.
void StopStoryAudio();

/// The story's and the wardrobe's ways out.
class SceneDoors final : public Narrex::ISceneDoors {
public:
    explicit SceneDoors(LoadingScene::Factory& loadingSceneFactory) : _loadingSceneFactory(loadingSceneFactory) {}

    void OpenMainMenu(Data::StoryID story) override;
    void OpenWardrobe(Data::StoryID story) override;
    void LeaveWardrobe() override;

private:
    LoadingScene::Factory& _loadingSceneFactory;
};

} // namespace Episodes
