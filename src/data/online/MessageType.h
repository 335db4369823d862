/*
 * Gives messages a severity and passes them to the matching log call.
 */
#pragma once

#include "engine/core/Log.h"

namespace Data {

enum class MessageType { Verbose, Warning, Error };

inline void LogAs(MessageType type, const QString& line) {
    // The line goes in as an argument and not as the format, so braces in it are not taken for
    // placeholders.
    if (type == MessageType::Error) {
        Engine::Log::Error("{0}", line);
    } else if (type == MessageType::Warning) {
        Engine::Log::Warning("{0}", line);
    } else {
        Engine::Log::Info("{0}", line);
    }
}

} // namespace Data
