#pragma once

#include "engine/async/Task.h"

namespace Accounts {

/// The six steps of a login. Each logs its own failure and reports it as false. AuthModeSelector gives them their
/// order.
class IPlayerAuth {
public:
    virtual ~IPlayerAuth() = default;

    /// Signs the player in and selects the database back-end.
    virtual Engine::Task<bool> AuthenticateAsync() = 0;
    /// Loads the game balance and the story catalogue.
    virtual Engine::Task<bool> LoadGameDataAsync() = 0;
    /// Chooses where the balance and the catalogue come from.
    virtual Engine::Task<bool> InitializeServicesAsync() = 0;
    virtual Engine::Task<bool> InitializeContentDeliveryAsync() = 0;
    virtual Engine::Task<bool> RunAdditionalSteps() = 0;
    /// Reads the player's record and puts it to use. This step lets its errors out.
    virtual Engine::Task<bool> LoadOrCreatePlayerData() = 0;
};

} // namespace Accounts
