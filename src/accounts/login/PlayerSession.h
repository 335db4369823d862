#pragma once

#include "engine/async/Task.h"

namespace Data {
class ICurrencyService;
struct PlayerData;
} // namespace Data

/// What a login and an account switch have in common.
namespace Accounts::PlayerSession {

/// Signs the user in to the cloud database or, failing that, to the websocket data server.
Engine::Task<bool> SignInToServer(QString userID, Data::ICurrencyService& currencyService);
/// Makes the record the one that the game plays with, and starts the server's pushes of it.
void UsePlayerData(const std::shared_ptr<Data::PlayerData>& data, Data::ICurrencyService& currencyService);

} // namespace Accounts::PlayerSession
