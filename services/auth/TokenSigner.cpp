/*
 * Writes tokens as header.claims.signature, each part in URL-safe Base64, and checks them with the
 * same secret. Sign and Verify both compute the signature over the text before the second dot.
 */
#include "services/auth/TokenSigner.h"

#include "engine/crypto/Crypto.h"

namespace Services {
namespace {

using Engine::Json;

constexpr auto UrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray Encoded(const Json& json) {
    return Engine::ToText(json).toUtf8().toBase64(UrlSafe);
}

} // namespace

QString TokenSigner::Sign(const char* audience, Json claims, std::chrono::seconds lifetime) const {
    // These three overwrite claims of the same name that the caller passed in.
    claims["aud"] = audience;
    claims["exp"] = Now() + lifetime.count();
    claims["jti"] = RandomHex(12);
    const QByteArray content = Encoded({{"alg", "HS256"}, {"typ", "JWT"}}) + '.' + Encoded(claims);
    return QString::fromLatin1(content + '.' + SignatureOf(content));
}

std::optional<Json> TokenSigner::Verify(const char* audience, const QString& token) const {
    // Takes everything after the second dot, so a token with extra parts fails the comparison.
    const QByteArray given = token.section('.', 2).toUtf8();
    const QByteArray expected = SignatureOf(token.section('.', 0, 1).toUtf8());
    if (!Engine::Crypto::SecretsEqual(given, expected)) {
        return std::nullopt;
    }
    // Parsed only after the signature matches, so "aud" and "exp" are there as Sign wrote them.
    Json claims = ClaimsOf(token);
    // The last second is excluded: a token signed at 1000 for 3600 seconds passes at 4599 and
    // fails at 4600.
    if (claims["aud"] != audience || claims["exp"].get<qint64>() <= Now()) {
        return std::nullopt;
    }
    return std::make_optional(std::move(claims));
}

Json TokenSigner::ClaimsOf(const QString& token) {
    try {
        return Engine::ParseJson(QByteArray::fromBase64(token.section('.', 1, 1).toUtf8(), UrlSafe));
    } catch (const Engine::JsonError&) {
        return nullptr;
    }
}

qint64 TokenSigner::Now() const {
    return std::chrono::floor<std::chrono::seconds>(_clock.Now().time_since_epoch()).count();
}

QByteArray TokenSigner::SignatureOf(const QByteArray& content) const {
    return Engine::Crypto::HmacSha256(_secret, content).toBase64(UrlSafe);
}

// The text is twice as long as the count: 12 bytes give 24 characters.
QString RandomHex(int bytes) {
    return QString::fromLatin1(Engine::Crypto::RandomBytes(bytes).toHex());
}

} // namespace Services
