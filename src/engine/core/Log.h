#pragma once

#include "engine/core/Text.h"

#include <atomic>
#include <functional>

/// The game's log. Safe on any thread; a line below the threshold costs one comparison.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Off };

namespace Detail {
inline std::atomic<Level> threshold = Level::Info;
void Write(Level level, const QString& line);

template <class... Args>
void WriteIfWanted(Level level, fmt::format_string<Args...> format, Args&&... args) {
    if (level >= threshold.load(std::memory_order_relaxed)) {
        Write(level, Format(format, std::forward<Args>(args)...));
    }
}
} // namespace Detail

/// Lines below `level` are dropped before they are formatted.
inline void SetThreshold(Level level) {
    Detail::threshold = level;
}

/// Lines from `level` up are also printed to the standard error stream. Errors are, at first.
void SetConsoleThreshold(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Detail::WriteIfWanted(Level::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Detail::WriteIfWanted(Level::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Detail::WriteIfWanted(Level::Error, format, std::forward<Args>(args)...);
}

/// Receives every line for as long as it exists, on the thread that wrote it.
class Listener {
public:
    using Handler = std::function<void(Level, const QString&)>;

    explicit Listener(Handler handler);
    ~Listener();
    Q_DISABLE_COPY_MOVE(Listener)

private:
    Handler _handler;
};

} // namespace Engine::Log
