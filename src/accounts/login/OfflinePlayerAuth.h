#pragma once

#include "accounts/login/BasePlayerAuth.h"

namespace Accounts {

/// The login that contacts nothing: it works from the files that the last online boot left on this device.
class OfflinePlayerAuth final : public BasePlayerAuth {
public:
    OfflinePlayerAuth(Data::ICurrencyService& currencyService, Data::GameDataLoader& gameData,
                      Platform::IPlayerAccount& account, Episodes::ContentServiceResolver& contentServiceResolver)
        : BasePlayerAuth(false, currencyService, gameData, account, contentServiceResolver) {}

    Engine::Task<bool> RunAdditionalSteps() override { co_return true; }
    Engine::Task<bool> LoadOrCreatePlayerData() override;

private:
    Engine::Task<> LoadRemoteConfigDataAsync() override;
    Engine::Task<bool> SignIn() override;
};

} // namespace Accounts
