/*
 * Turns a payload into an encrypted, signed JSON envelope and back. Sealing encrypts first and
 * signs the resulting Base64 text; opening checks that signature before it decrypts, so altered
 * cipher text does not get as far as AES. Both directions need the same pair of keys.
 */
#include "data/storage/SecureFile.h"

#include "engine/crypto/Crypto.h"
#include "engine/json/Record.h"

namespace Data {

namespace Crypto = Engine::Crypto;

QString AesEncryption::Encrypt(const QString& plainText, const QString& key) {
    // A new IV for each call makes equal texts encrypt differently. It is not secret, and goes in
    // front of the blocks so that Decrypt can find it.
    const QByteArray iv = Crypto::RandomBytes(Crypto::AesBlockSize);
    return (iv + Crypto::AesEncrypt(key.toUtf8(), iv, plainText.toUtf8())).toBase64();
}

QString AesEncryption::Decrypt(const QString& cipherText, const QString& key) {
    const auto decoded = QByteArray::fromBase64Encoding(cipherText.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    // With fewer bytes than one IV, `first` and `sliced` below would be out of range.
    if (!decoded || (*decoded).size() < Crypto::AesBlockSize) {
        throw Engine::Error("The data is not a Base64 cipher text.");
    }
    const QByteArrayView bytes(*decoded);
    return QString::fromUtf8(
        Crypto::AesDecrypt(key.toUtf8(), bytes.first(Crypto::AesBlockSize), bytes.sliced(Crypto::AesBlockSize)));
}

QString HmacSigner::Sign(const QString& data, const QString& key) {
    return Crypto::HmacSha256(key.toUtf8(), data.toUtf8()).toBase64();
}

bool HmacSigner::Verify(const QString& data, const QString& signature, const QString& key) {
    return Crypto::SecretsEqual(Sign(data, key).toUtf8(), signature.toUtf8());
}

QString SecureFile::Seal(const QString& payload, const Keys& keys) {
    const QString data = AesEncryption::Encrypt(payload, keys.encryption);
    return Engine::ToIndentedText(Engine::ToJson(SecureFile{data, HmacSigner::Sign(data, keys.hmac)}));
}

std::optional<QString> SecureFile::Open(const QString& envelope, const Keys& keys) {
    const auto [data, signature] = Engine::FromJson<SecureFile>(Engine::ParseJson(envelope));
    // An error here, not the empty result, keeps a foreign file distinct from a changed one.
    if (data.isEmpty()) {
        throw Engine::Error("The file is not a secure file: it has no \"data\".");
    }
    if (!HmacSigner::Verify(data, signature, keys.hmac)) {
        return std::nullopt;
    }
    return AesEncryption::Decrypt(data, keys.encryption);
}

} // namespace Data
