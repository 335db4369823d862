#pragma once

#include "engine/core/Log.h"

#include <QFile>

#include <optional>

namespace Shell {

/// Writes this run's log into the data folder for as long as it exists. Each line is written at once, so that a crash
/// loses none.
class LogFile {
public:
    LogFile();

    static QString Path();

private:
    QFile _file;
    std::optional<Engine::Log::Listener> _listener;
};

} // namespace Shell
