#pragma once

#include "data/settings/LocalConfigService.h"
#include "shell/tools/DebugConsole.h"

namespace Shell {

/// Sets the log and the debug console up as the build is configured.
class TestPresetCreator : public Engine::SceneObject {
public:
    TestPresetCreator(const Data::LocalConfigService& config, const DebugConsole::Factory& debugConsole)
        : _config(config), _debugConsole(debugConsole) {}

private:
    void OnFirstFrame() override {
        Engine::Log::SetThreshold(_config.LogMessages ? Engine::Log::Level::Info : Engine::Log::Level::Off);
        if (_config.DebugConsole) {
            _debugConsole.Create();
        }
    }

    const Data::LocalConfigService& _config;
    const DebugConsole::Factory& _debugConsole;
};

} // namespace Shell
