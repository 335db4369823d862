#pragma once

namespace Engine {
class Container;
}

/// Each adds one feature to the project's context.
namespace Shell {

namespace NotificationServiceInstaller {
void InstallBindings(Engine::Container& container);
}

namespace RatingInstaller {
void InstallBindings(Engine::Container& container);
}

/// The same contracts under another name; a context takes one of the two.
namespace RatingServiceInstaller = RatingInstaller;

} // namespace Shell
