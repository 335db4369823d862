/*
 * Opens the ways out of the story and the wardrobe, each through a new LoadingScene. The menu goes
 * by the hand-off, where Load clears Player's records; the wardrobe and the way back load directly
 * and bypass that step.
 */
#include "episodes/loading/SceneDoors.h"

#include "engine/scene/SceneManager.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"
#include "story/hud/WardrobeSettings.h"

namespace Episodes {

void StopStoryAudio() {
    Narrex::MusicManager& music = Narrex::NarrexManager::Instance()->GetMusicManager();
    music.StopMusic();
    music.StopAmbiance();
}

void SceneDoors::OpenMainMenu(Data::StoryID story) {
    _loadingSceneFactory.Create(true).LoadScene(Data::SceneKeys::MainMenu, story);
}

void SceneDoors::OpenWardrobe(Data::StoryID story) {
    // Read before the change starts, while the scene to return to is still active.
    Narrex::WardrobeSettings::Current().BackScene = Engine::SceneManager::Current().ActiveName();
    _loadingSceneFactory.Create(true).LoadScene(Data::SceneKeys::Wardrobe(story));
}

void SceneDoors::LeaveWardrobe() {
    _loadingSceneFactory.Create(true).LoadScene(Narrex::WardrobeSettings::Current().BackScene);
}

} // namespace Episodes
