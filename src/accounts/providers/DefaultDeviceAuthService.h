#pragma once

#include "accounts/providers/IDeviceAuthService.h"

namespace Platform {
class IPlayerAccount;
}

namespace Accounts {

/// The anonymous sign-in. One that takes too long counts as failed, but may still complete later.
class DefaultDeviceAuthService final : public IDeviceAuthService {
public:
    explicit DefaultDeviceAuthService(Platform::IPlayerAccount& account) : _account(account) {}

    Engine::Task<AuthResult> Login() override;

private:
    Platform::IPlayerAccount& _account;
};

} // namespace Accounts
