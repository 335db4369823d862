/*
 * Carries out the move to another account's records, working with the currency service during
 * sign-in and when the new record is put to use, and with the inbox at the end.
 */
#pragma once

#include "accounts/linking/IUserDataManager.h"

namespace Data {
class ICurrencyService;
}

namespace Accounts {

class INewsInbox;

class UserDataManager final : public IUserDataManager {
public:
    UserDataManager(Data::ICurrencyService& currencyService, INewsInbox* inbox)
        : _currencyService(currencyService), _inbox(inbox) {}

    Engine::Task<> UpdateUserData(QString playerId) override;
    Engine::Task<bool> UserExists(QString playerId) override;

private:
    Engine::Task<> ReloadInbox();

    Data::ICurrencyService& _currencyService;
    // May be null, in which case ReloadInbox has nothing to do.
    INewsInbox* _inbox;
};

} // namespace Accounts
