#pragma once

#include "data/online/MessageType.h"
#include "engine/async/Task.h"

namespace Data {

/// Tells, when asked, whether the game can reach the internet.
class ConnectivityManager {
public:
    /// Set for the rest of the run when the player chooses to play offline.
    bool ForceOfflineMode = false;

    /// Whether any probe answers; it waits for them all. True at once while offline play is forced.
    Engine::Task<bool> TestConnectionAsync();
    Engine::Task<bool> CheckUrlConnectionAsync(QString url);

    void PrintDebugMessage(const QString& message, MessageType type) const;

private:
    bool _printDebugMessages = true;
};

} // namespace Data
