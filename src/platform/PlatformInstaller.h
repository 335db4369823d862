#pragma once

#include "platform/Endpoints.h"

namespace Engine {
class Container;
}

namespace Platform {

/// Binds the endpoints, and the client or desktop form of each interface of this folder.
/// The player account also needs an IAccountCache, which is left to whoever can keep a secret.
struct PlatformInstaller {
    Endpoints endpoints;

    void InstallBindings(Engine::Container& container) const;
};

} // namespace Platform
