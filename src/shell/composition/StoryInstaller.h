#pragma once

#include "engine/content/AssetSet.h"

namespace Engine {
class Container;
class Scene;
} // namespace Engine

namespace Narrex {
class StoryContext;
struct StoryAssetBundle;
} // namespace Narrex

namespace Shell {

/// The bindings of every episode scene.
namespace StoryInstaller {
void InstallBindings(Engine::Container& container);
}

/// What naming the hero needs. Every episode scene has it, since a story may put that off to any episode.
namespace FirstEpisodeInstaller {
void InstallBindings(Engine::Container& container);
}

/// A last episode needs nothing of its own.
namespace LastEpisodeInstaller {
inline void InstallBindings(Engine::Container&) {}
} // namespace LastEpisodeInstaller

namespace StoryAssetBundleInstaller {
void InstallBindings(Engine::Container& container, Narrex::StoryAssetBundle& bundle);
}

/// Reads story.json, and lays the story's texts over the shipped ones for as long as the scene lasts.
Narrex::StoryContext OpenStory(Engine::Scene& scene, const Engine::AssetSet& assets);

/// Fills a new scene with the episode `sceneKey`, such as "AB_1_1", of the story whose files are `assets`. The player's
/// records must be loaded. Raises an error when story.json or the episode is missing or is no JSON.
void BuildEpisodeScene(Engine::Scene& scene, const QString& sceneKey, const Engine::AssetSet& assets);

} // namespace Shell
