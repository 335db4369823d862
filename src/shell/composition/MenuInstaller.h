#pragma once

namespace Engine {
class Container;
class Scene;
} // namespace Engine

namespace Shell {

namespace MenuInstaller {

void InstallBindings(Engine::Container& container);

} // namespace MenuInstaller

void BuildMainMenuScene(Engine::Scene& scene);

} // namespace Shell
