#pragma once

#include "engine/async/Task.h"

namespace Data {

/// What the server back-ends sign in with.
class TokenRequester {
public:
    /// A token for the realtime database; nothing on any failure.
    static Engine::Task<std::optional<QString>> RequestCustomTokenAsync();

    /// An unsigned claim to be this user.
    static QString GenerateGuestToken(const QString& uid);
    static QString Base64UrlEncode(const QString& input);
    static std::optional<QString> GetFingerprint();
};

} // namespace Data
