#pragma once

namespace Engine {
class SceneManager;
}

namespace Shell {

/// Makes the scenes that ship with the program loadable by name. Each runs its installers, then adds its objects.
void RegisterScenes(Engine::SceneManager& scenes);

} // namespace Shell
