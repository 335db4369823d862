#pragma once

#include "engine/async/Task.h"

namespace Accounts {

class IUserDataManager {
public:
    virtual ~IUserDataManager() = default;

    /// Moves the game to another account's records. Raises an error when they cannot be read, and then no record is
    /// written until a later call succeeds. Either way the scene still shows the old account and has to be reloaded.
    virtual Engine::Task<> UpdateUserData(QString playerId) = 0;
    /// Whether the server holds data of another user than the current one.
    virtual Engine::Task<bool> UserExists(QString playerId) = 0;
};

} // namespace Accounts
