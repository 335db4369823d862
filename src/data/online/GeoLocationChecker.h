#pragma once

#include "data/online/MessageType.h"
#include "engine/async/Task.h"

namespace Data {

class GeoLocationChecker {
public:
    /// Puts the player's country code into the settings. When it cannot be had, they keep the one they have.
    static Engine::Task<> CheckUserCountry();

    static void PrintDebugMessage(const QString& message, MessageType type);

private:
    static constexpr bool PrintDebugMessages = true;
};

} // namespace Data
