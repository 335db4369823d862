#pragma once

namespace Engine {
class Container;
}

/// Binds the sign-in services and the account panel, for the whole run.
namespace Accounts::AuthServiceInstaller {

void InstallBindings(Engine::Container& container);

} // namespace Accounts::AuthServiceInstaller
