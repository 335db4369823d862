/*
 * Makes a random verifier and the challenge derived from it.
 */
#pragma once

#include "engine/crypto/Crypto.h"

#include <QString>

/// Proof Key for Code Exchange (RFC 7636), method S256.
namespace Accounts::PKCEUtil {

struct PKCE {
    QString verifier;
    QString challenge;
};

inline QString Base64UrlEncode(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

inline PKCE GeneratePKCE() {
    // 32 bytes make 43 characters once the padding is dropped.
    const QString verifier = Base64UrlEncode(Engine::Crypto::RandomBytes(32));
    // The hash is taken over the verifier's characters, not over the random bytes behind them.
    return {verifier, Base64UrlEncode(Engine::Crypto::Sha256(verifier.toLatin1()))};
}

} // namespace Accounts::PKCEUtil
