#pragma once

#include "engine/content/AssetSet.h"

namespace Engine {
class Container;
class Scene;
} // namespace Engine

namespace Shell {

/// The bindings of a wardrobe scene.
namespace WardrodeInstaller {
void InstallBindings(Engine::Container& container);
}

/// Fills a new scene with the wardrobe of the story whose files are `assets`. The story's wardrobe record must be
/// loaded, and the episode's too unless the way back leads to the main menu.
void BuildWardrobeScene(Engine::Scene& scene, const Engine::AssetSet& assets);

} // namespace Shell
