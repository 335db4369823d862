/*
 * Switches the log off, then binds the platform, the local settings and the account cache into the
 * project scene. The scene is opened last, once all of these bindings are in place.
 */
#include "tests/fuzz/Rig.h"

#include "data/online/AccountCache.h"
#include "data/settings/LocalConfigService.h"
#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "platform/PlatformInstaller.h"

namespace Fuzz {

Rig::Rig() {
    Engine::Log::SetThreshold(Engine::Log::Level::Off);
    const auto config = Engine::Config::Defaults();
    Engine::Scene& project = _runtime.Scenes().Project();
    Platform::PlatformInstaller{Platform::Endpoints::From(config, "http://127.0.0.1:1")}.InstallBindings(
        project.Context());
    project.Context().BindSingle<Data::LocalConfigService>(config);
    project.Context().BindSingle<Platform::IAccountCache, Data::AccountCache>();
    project.Open();
}

} // namespace Fuzz
