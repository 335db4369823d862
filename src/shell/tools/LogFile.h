#pragma once

#include "engine/async/Owner.h"
#include "engine/core/Log.h"

#include <QFile>

#include <mutex>
#include <optional>

namespace Shell {

/// Writes this run's log into the data folder for as long as it exists, for its owner alone. Lines gather in memory and
/// reach the file at the end of each frame, at once when one of the frame's first few warnings or errors comes, and
/// when the run ends: a crash loses at most the plain lines of the frame it happened in, and a story that logs
/// thousands of lines a frame, warnings or not, costs a write for every 64 KiB, not one for every line. Past MaxBytes
/// the file rolls over into one older file, so that a story that never stops logging fills no disk.
class LogFile {
public:
    static constexpr qint64 MaxBytes = 4 << 20;

    LogFile();
    ~LogFile();

    static QString Path();
    /// Where the file rolls over to.
    static QString OlderPath();

private:
    void Add(Engine::Log::Level level, const QString& line);
    void Flush();
    void EndFrame();

    std::mutex _mutex;
    QFile _file;
    const QString _olderPath;
    qint64 _written = 0;
    QByteArray _pending;
    int _writesAtOnce = 0;
    std::optional<Engine::Log::Listener> _listener;
    Engine::Owner _owner;
};

} // namespace Shell
