#pragma once

#include "engine/core/Log.h"

namespace Engine {

/// Runs a callback on behalf of the main loop: its error is logged and does not take the frame down with it.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("Unhandled error: {0}", error.what());
    }
}

} // namespace Engine
