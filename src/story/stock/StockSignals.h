#pragma once

#include "engine/async/Event.h"

namespace Narrex {

/// How many important things a story says it has under way, for whatever should keep quiet meanwhile. Reached through
/// Engine::AppState.
struct PrioritySignals {
    int depth = 0;

    Engine::Event<> OnStart;
    Engine::Event<> OnEnd;
    /// With the old depth and the new one.
    Engine::Event<int, int> OnChange;
};

/// Reached through Engine::AppState.
struct DebugSignals {
    /// A DebugBreak asks for the developer's attention.
    Engine::Event<> OnBreak;
};

} // namespace Narrex
