#pragma once

#include <QByteArray>

/// Thin wrappers over OpenSSL. Safe on any thread; a failure raises an Engine::Error.
namespace Engine::Crypto {

constexpr int AesBlockSize = 16;

QByteArray RandomBytes(int count);
QByteArray Sha256(QByteArrayView data);
QByteArray HmacSha256(QByteArrayView key, QByteArrayView data);
/// Takes the same time wherever the two differ.
bool SecretsEqual(QByteArrayView first, QByteArrayView second);

/// CBC mode with PKCS#7 padding, for a key of 16, 24 or 32 bytes.
QByteArray AesEncrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView plain);
QByteArray AesDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView cipher);

} // namespace Engine::Crypto
