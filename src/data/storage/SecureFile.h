#pragma once

#include "engine/json/RecordFields.h"

#include <QString>

#include <optional>

namespace Data {

/// AES-CBC, keyed with the characters of `key` themselves. The cipher text is the Base64 of a fresh IV and the blocks.
namespace AesEncryption {
QString Encrypt(const QString& plainText, const QString& key);
QString Decrypt(const QString& cipherText, const QString& key);
} // namespace AesEncryption

/// HMAC-SHA256 of a text, as Base64.
namespace HmacSigner {
QString Sign(const QString& data, const QString& key);
bool Verify(const QString& data, const QString& signature, const QString& key);
} // namespace HmacSigner

/// The envelope in which a payload lies on the disk: unreadable, and evidently changed when someone has edited it.
struct SecureFile {
    struct Keys {
        QString encryption;
        QString hmac;
    };

    QString data;
    QString signature;

    RECORD_FIELDS(data, signature)

    static QString Seal(const QString& payload, const Keys& keys);
    /// Nothing when the signature does not match. Raises an error for what is no envelope or cannot be decrypted.
    static std::optional<QString> Open(const QString& envelope, const Keys& keys);
};

} // namespace Data
