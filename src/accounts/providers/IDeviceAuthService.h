#pragma once

#include "accounts/providers/AuthResult.h"
#include "engine/async/Task.h"

namespace Accounts {

class IDeviceAuthService {
public:
    virtual ~IDeviceAuthService() = default;

    /// Signs in to the account of this device. It never raises an error.
    virtual Engine::Task<AuthResult> Login() = 0;
};

} // namespace Accounts
