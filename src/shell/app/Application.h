#pragma once

#include "engine/async/Future.h"
#include "engine/core/Runtime.h"
#include "shell/app/Options.h"

namespace Services {
class EmbeddedServices;
}

namespace Shell {

class LogFile;

/// One run of the whole game, which begins with the boot scene once someone drives the main loop.
/// Destroying it and making another is a restart.
class Application {
public:
    /// Raises an error when the configuration or the data folder is unusable.
    Application(const Options& options, const Engine::Clock& clock, std::uint64_t seed);
    ~Application();

    /// Null when the configuration names services elsewhere.
    Services::EmbeddedServices* LocalServices() const { return _services.get(); }

    /// Pauses the game, which makes it save. Done when the writes are, or have had their time; frames must go on.
    Engine::Future<> PrepareToQuit();

private:
    Engine::Config _config;
    std::unique_ptr<Services::EmbeddedServices> _services;
    /// Before the runtime, so that it also hears the end of the run.
    std::unique_ptr<LogFile> _logFile;
    Engine::Runtime _runtime;
};

} // namespace Shell
