#pragma once

#include "engine/async/Task.h"

namespace Accounts {

/// The news inbox, which belongs to whoever is signed in.
class INewsInbox {
public:
    virtual ~INewsInbox() = default;

    /// Loads the news, and what the player has read of it.
    virtual Engine::Task<> Initialize() = 0;
    /// Forgets the previous account's inbox.
    virtual void Reset() = 0;
};

} // namespace Accounts
