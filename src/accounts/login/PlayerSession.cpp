/*
 * Signs a user in to a data server and installs the loaded record as the one in use. The user id
 * has to be set before the first SignIn, and the record before RegisterEvent.
 */
#include "accounts/login/PlayerSession.h"

#include "data/currency/ICurrencyService.h"
#include "data/database/DBProcessor.h"
#include "data/records/Player.h"

namespace Accounts::PlayerSession {

using Data::DBProcessor;

Engine::Task<bool> SignInToServer(QString userID, Data::ICurrencyService& currencyService) {
    DBProcessor::SetUserID(userID, currencyService);
    if (co_await DBProcessor::SignIn()) {
        co_return true;
    }
    // A false answer leads here; an error raised by the first SignIn skips the second try.
    DBProcessor::MirrorDatabaseService(currencyService);
    co_return co_await DBProcessor::SignIn();
}

void UsePlayerData(const std::shared_ptr<Data::PlayerData>& data, Data::ICurrencyService& currencyService) {
    Data::Player::Instance().playerData = data;
    currencyService.SetPlayerData(data);
    DBProcessor::RegisterEvent();
}

} // namespace Accounts::PlayerSession
