/*
 * Picks the builder of a downloaded scene by its key: a wardrobe key leads to BuildWardrobeScene,
 * and any other key is taken for an episode.
 */
#include "shell/composition/StorySceneBuilder.h"

#include "data/records/SceneKeys.h"
#include "shell/composition/StoryInstaller.h"
#include "shell/composition/WardrodeInstaller.h"

namespace Shell {

void StorySceneBuilder::Build(Engine::Scene& scene, const QString& key, const Engine::AssetSet& assets) {
    if (Data::SceneKeys::IsWardrobe(key)) {
        BuildWardrobeScene(scene, assets);
    } else {
        BuildEpisodeScene(scene, key, assets);
    }
}

} // namespace Shell
