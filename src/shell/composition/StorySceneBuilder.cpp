#include "shell/composition/StorySceneBuilder.h"

#include "shell/composition/StoryInstaller.h"

namespace Shell {

void StorySceneBuilder::Build(Engine::Scene& scene, const QString& key, const Engine::AssetSet& assets) {
    BuildEpisodeScene(scene, key, assets);
}

} // namespace Shell
