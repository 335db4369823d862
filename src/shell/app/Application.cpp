/*
 * Builds one run of the game: data folder and runtime first, then the log file and local services
 * if configured, then the project's bindings, and last the boot scene. The steps depend on each
 * other in that order. On destruction the runtime goes first, as the last member, while the log
 * file and services are still there.
 */
#include "shell/app/Application.h"

#include "data/database/DBProcessor.h"
#include "data/records/SceneKeys.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/SceneManager.h"
#include "platform/PlatformInstaller.h"
#include "services/EmbeddedServices.h"
#include "shell/composition/MetaInstaller.h"
#include "shell/composition/Scenes.h"
#include "shell/tools/LogFile.h"

#include <QDir>

#include <malloc.h>

namespace Shell {
namespace {

QString PrepareDataFolder(const QString& folder) {
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
        throw Engine::Error("{0}: cannot keep the game's data there; choose another folder with --data-dir", folder);
    }
    // Absolute, so that a later change of working directory does not move a folder given as a
    // relative path.
    return QDir(folder).absolutePath();
}

/// The allocator would otherwise learn to keep freed pictures, and a pool for each thread, for good.
void GiveFreedMemoryBack() {
#ifdef __GLIBC__
    // 512 * 1,024 = 524,288 bytes. Setting the threshold at all stops glibc from raising it by
    // itself; blocks from this size up are generally mapped separately and return to the system
    // when freed.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace

Application::Application(const Options& options, const Engine::Clock& clock, std::uint64_t seed)
    : _config(options.config), _runtime(PrepareDataFolder(options.dataFolder), clock, seed) {
    GiveFreedMemoryBack();
    if (_config.Flag("LogMessages")) {
        _logFile = std::make_unique<LogFile>();
    }
    if (Platform::Endpoints::WantsEmbedded(_config)) {
        Services::Options hosting{.dataFolder = _runtime.DataFolder() + "/services"};
        if (!options.contentFolder.isEmpty()) {
            hosting.contentFolder = options.contentFolder;
        }
        _services = std::make_unique<Services::EmbeddedServices>(hosting, clock);
    }

    Engine::SceneManager& scenes = _runtime.Scenes();
    Engine::Container& project = scenes.Project().Context();
    // The embedded services must exist by now, since their base URL goes into the endpoints.
    const auto endpoints = Platform::Endpoints::From(_config, _services ? _services->BaseUrl() : QString());
    project.BindInstance(_config);
    Platform::PlatformInstaller{endpoints}.InstallBindings(project);
    MetaInstaller::InstallBindings(project);
    scenes.Project().Open();

    RegisterScenes(scenes);
    scenes.Load(Data::SceneKeys::Boot);
}

// Defined here because the header only declares the types that the unique pointers delete.
Application::~Application() = default;

Engine::Future<> Application::PrepareToQuit() {
    // Pausing comes first because it makes the game save, and FinishWrites then waits for those
    // writes too.
    _runtime.Loop().SetPaused(true);
    return Data::DBProcessor::FinishWrites();
}

} // namespace Shell
