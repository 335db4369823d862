#pragma once

#include <QString>

namespace Accounts {

struct AuthResult {
    /// The reason that turns a link into a sign-in.
    static constexpr auto AlreadyLinked = "Account already linked";

    bool ok = false;
    /// The player id after a sign-in, "Success" after a link, and the reason after a failure.
    QString text;
};

} // namespace Accounts
