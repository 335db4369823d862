#pragma once

#include "engine/core/Log.h"

namespace Shell {

/// Sends Qt's own messages to the game's log instead of the terminal.
inline void LogQtMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            Engine::Log::Error("[Qt] {0}", message);
        } else {
            Engine::Log::Warning("[Qt] {0}", message);
        }
    });
}

} // namespace Shell
