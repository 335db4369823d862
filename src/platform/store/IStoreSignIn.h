#pragma once

#include <QString>

#include <functional>

namespace Platform {

enum class StoreSignInStatus { Success, InternalError, Canceled };

/// The player's identity in the app store. Each operation answers once, on the main loop.
class IStoreSignIn {
public:
    virtual ~IStoreSignIn() = default;

    virtual void Authenticate(std::function<void(StoreSignInStatus)> answer) = 0;
    /// A code that proves the identity to a server, once. Empty when there is none.
    virtual void RequestServerSideAccess(std::function<void(const QString&)> answer) = 0;
};

} // namespace Platform
