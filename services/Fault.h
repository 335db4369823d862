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
    /// Does what each request asks, then drops its connection instead of answering: the client cannot tell a write
    /// that landed from one that did not. A stream opens as usual, since it is an answer that goes on.
    Lost,
};

constexpr auto EnumNames(Fault) {
    return std::array{"ok", "down", "hang", "error", "lost"};
}

} // namespace Services
