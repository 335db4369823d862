#pragma once

#include "engine/content/AssetSet.h"

namespace Engine {
class Container;
class Scene;
} // namespace Engine

namespace Shell {

/// The bindings of every episode scene.
namespace StoryInstaller {
void InstallBindings(Engine::Container& container);
}

/// Fills a new scene with the episode `sceneKey`, such as "AB_1_1", of the story whose files are `assets`. The player's
/// records must be loaded. Raises an error when story.json or the episode is missing or is no JSON.
void BuildEpisodeScene(Engine::Scene& scene, const QString& sceneKey, const Engine::AssetSet& assets);

} // namespace Shell
