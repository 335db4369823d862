#pragma once

namespace Engine {
class Container;
}

/// Binds what lasts for the whole run. The configuration and the platform's services are bound before it.
namespace Shell::MetaInstaller {

void InstallBindings(Engine::Container& container);
/// For a counter over every scene. InstallBindings leaves it out: the main menu has its own.
void BindUIFramerateCounter(Engine::Container& container);

} // namespace Shell::MetaInstaller
