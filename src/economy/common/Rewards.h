#pragma once

#include "engine/async/Task.h"

namespace Data {
class ICurrencyService;
}

namespace Economy {

/// Adds both within the call, so neither can be lost to a waiter that ends. The task only waits for the writes.
Engine::Task<> Grant(Data::ICurrencyService& currency, int coins, int energy);

/// Plays a shipped sound such as "reward", unless the player has switched sounds off.
void PlayEffect(const QString& name);

} // namespace Economy
