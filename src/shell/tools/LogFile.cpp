#include "shell/tools/LogFile.h"

#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"

#include <cstdio>

namespace Shell {
namespace {

/// Past this much, lines are written before the frame ends.
constexpr qsizetype MaxPendingBytes = 64 << 10;
/// Warnings and errors written at once in one frame. A story that warns on every command of a loop has the rest
/// written with the plain lines, or it would cost a system call a line.
constexpr int MaxWritesAtOnce = 8;

/// The log names the player's account and device, as the rest of the data folder does.
bool OpenOwnerOnly(QFile& file) {
    // A file of an older run keeps its mode when it is opened again.
    QFile::remove(file.fileName());
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

LogFile::LogFile() : _file(Path()), _olderPath(OlderPath()) {
    // An older file would belong to the run before.
    QFile::remove(_olderPath);
    if (!OpenOwnerOnly(_file)) {
        Engine::Log::Warning("Cannot write the log to {0}: {1}", Path(), _file.errorString());
        return;
    }
    _listener.emplace([this](Engine::Log::Level level, const QString& line) { Add(level, line); });
    Engine::MainLoop::Current().OnFrameEnd.Subscribe(_owner, [this] { EndFrame(); });
}

LogFile::~LogFile() {
    _listener.reset();
    Flush();
}

QString LogFile::Path() {
    return Engine::Runtime::Current().DataFolder() + "/logs.txt";
}

QString LogFile::OlderPath() {
    return Engine::Runtime::Current().DataFolder() + "/logs.1.txt";
}

void LogFile::Add(Engine::Log::Level level, const QString& line) {
    constexpr std::array labels{"", "warning: ", "error: "};
    {
        const std::scoped_lock lock(_mutex);
        _pending += labels.at(static_cast<std::size_t>(level)) + line.toUtf8() + '\n';
        const bool atOnce = level != Engine::Log::Level::Info && _writesAtOnce < MaxWritesAtOnce;
        if (!atOnce && _pending.size() < MaxPendingBytes) {
            return;
        }
        _writesAtOnce += atOnce ? 1 : 0;
    }
    Flush();
}

void LogFile::EndFrame() {
    Flush();
    const std::scoped_lock lock(_mutex);
    _writesAtOnce = 0;
}

void LogFile::Flush() {
    const std::scoped_lock lock(_mutex);
    if (_pending.isEmpty() || !_file.isOpen()) {
        return;
    }
    if (_written > 0 && _written + _pending.size() > MaxBytes) {
        _file.close();
        std::rename(QFile::encodeName(_file.fileName()), QFile::encodeName(_olderPath));
        _written = 0;
        if (!OpenOwnerOnly(_file)) {
            _pending.clear();
            return;
        }
    }
    _written += std::max<qint64>(_file.write(_pending), 0);
    _pending.clear();
}

} // namespace Shell
