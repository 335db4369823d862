#pragma once

namespace Engine {
class Container;
}

namespace Data {

/// Gives the platform's account client its cache and DBProcessor its two server back-ends, for as long as the context
/// lasts. They need the platform's bindings and LocalConfigService.
struct ServerBackEndInstaller {
    static void InstallBindings(Engine::Container& container);
};

} // namespace Data
