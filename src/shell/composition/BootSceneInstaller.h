#pragma once

namespace Engine {
class Container;
}

/// Binds what lasts until the login is over.
namespace Shell::BootSceneInstaller {

void InstallBindings(Engine::Container& container);

} // namespace Shell::BootSceneInstaller
