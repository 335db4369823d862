#pragma once

namespace Engine {
class Container;
}

/// Binds what lasts for the whole run. The configuration and the platform's services are bound before it.
namespace Shell::MetaInstaller {

void InstallBindings(Engine::Container& container);

} // namespace Shell::MetaInstaller
