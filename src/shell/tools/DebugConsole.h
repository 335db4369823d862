#pragma once

#include "engine/core/Log.h"
#include "ui/base/Widget.h"

#include <mutex>

namespace Shell {

/// A scrolling view of the end of the log, in front of everything and behind a small button.
class DebugConsole : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    struct Factory {
        /// The console stays for the rest of the run.
        DebugConsole& Create() const;
    };

Q_SIGNALS:
    /// `severity` is 0 for a plain line, 1 for a warning and 2 for an error.
    void logged(const QString& line, int severity);

private:
    using Line = std::pair<Engine::Log::Level, QString>;

    void OnFrame() override;

    /// Lines come on any thread, and wait here for the next frame.
    std::mutex _mutex;
    std::vector<Line> _arrived;
    Engine::Log::Listener _listener{[this](Engine::Log::Level level, const QString& line) {
        const std::scoped_lock lock(_mutex);
        _arrived.emplace_back(level, line);
    }};
};

} // namespace Shell
