#pragma once

#include "engine/core/Clock.h"
#include "engine/json/Json.h"

namespace Services {

/// What a token is for, as its "aud" claim says. It is good for nothing else.
namespace Audience {
inline constexpr auto Access = "access";
inline constexpr auto AccountRefresh = "account-refresh";
inline constexpr auto AuthorizationCode = "authorization-code";
inline constexpr auto CustomToken = "custom-token";
inline constexpr auto DatabaseAccess = "database";
inline constexpr auto DatabaseRefresh = "database-refresh";
/// An id token or a store code: "iss" is the provider's id and "sub" the player's id there.
inline constexpr auto Identity = "identity";
} // namespace Audience

/// Makes and checks JSON Web Tokens signed with HMAC-SHA256. Any thread may use it.
class TokenSigner {
public:
    static constexpr std::chrono::seconds DefaultLifetime = std::chrono::hours(1);
    static constexpr std::chrono::seconds ForEver = std::chrono::years(100);

    TokenSigner(QByteArray secret, const Engine::Clock& clock) : _secret(std::move(secret)), _clock(clock) {}

    /// Adds the claims "aud", "exp" and a unique "jti".
    QString Sign(const char* audience, Engine::Json claims, std::chrono::seconds lifetime = DefaultLifetime) const;
    /// The claims of a token that we signed for this audience and that has not run out.
    std::optional<Engine::Json> Verify(const char* audience, const QString& token) const;

    /// The claims as the token states them, unchecked; null for what is no token.
    static Engine::Json ClaimsOf(const QString& token);

    /// In Unix seconds.
    qint64 Now() const;

private:
    QByteArray SignatureOf(const QByteArray& content) const;

    QByteArray _secret;
    const Engine::Clock& _clock;
};

/// Hexadecimal text of that many bytes from the system's secure source.
QString RandomHex(int bytes);

} // namespace Services
