#pragma once

#include "engine/core/Enum.h"

namespace Services {

enum class Fault {
    Ok,
    /// Refuses new requests and drops the connections that are open.
    Down,
    /// Holds every request back, and answers those still waited for when the fault is lifted.
    Hang,
    /// Answers every request with an error.
    Error,
};

constexpr auto EnumNames(Fault) {
    return std::array{"ok", "down", "hang", "error"};
}

} // namespace Services
