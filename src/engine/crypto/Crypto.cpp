/*
 * Turns byte views into OpenSSL calls and their failures into errors. Both AES directions share
 * RunAes, which checks the sizes, picks the cipher by the key's length and trims the output.
 * Results are newly allocated, and no state is kept between calls.
 */
#include "engine/crypto/Crypto.h"

#include "engine/core/Text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

namespace Engine::Crypto {
namespace {

const unsigned char* In(QByteArrayView bytes) {
    // OpenSSL gives a null pointer a meaning of its own.
    return reinterpret_cast<const unsigned char*>(bytes.isNull() ? "" : bytes.data());
}

unsigned char* Out(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded, const char* failure) {
    if (!succeeded) {
        throw Error(failure);
    }
}

// The key's size alone chooses the AES variant; any other size throws before OpenSSL sees the key.
const EVP_CIPHER* CipherFor(QByteArrayView key) {
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw Error("An AES key has 16, 24 or 32 bytes, not {0}.", key.size());
    }
}

QByteArray RunAes(QByteArrayView key, QByteArrayView iv, QByteArrayView input, bool encrypt) {
    // OpenSSL takes the vector as a bare pointer and reads 16 bytes from it, so a shorter one must
    // be stopped here.
    Require(iv.size() == AesBlockSize, "An AES initialisation vector has 16 bytes.");
    // OpenSSL counts in int, and the output may be a block longer than the input.
    Require(std::in_range<int>(input.size() + AesBlockSize), "The data is too large for the cipher.");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes. For 20 bytes of plain text the buffer has 36, the update writes
    // 16, the final call 16 more, and 32 remain after truncation.
    QByteArray output(input.size() + AesBlockSize, Qt::Uninitialized);
    int body = 0;
    int tail = 0;
    // The steps stop at the first failure. When decrypting, the final call also fails on malformed
    // padding.
    Require(context && EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, In(key), In(iv), encrypt) == 1 &&
                EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) == 1 &&
                EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1,
            encrypt ? "The data could not be encrypted." : "The data is damaged or was encrypted with another key.");
    output.truncate(body + tail);
    return output;
}

} // namespace

QByteArray RandomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    // Compared with 1 because failure may also be reported as -1, which would pass for true.
    Require(RAND_bytes(Out(bytes), count) == 1, "The system has no secure random numbers.");
    return bytes;
}

QByteArray Sha256(QByteArrayView data) {
    QByteArray digest(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    Require(SHA256(In(data), data.size(), Out(digest)), "The data could not be hashed.");
    return digest;
}

QByteArray HmacSha256(QByteArrayView key, QByteArrayView data) {
    QByteArray digest(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    // The result is a pointer, null on failure. The length is not asked for, as SHA-256 always
    // gives 32 bytes.
    Require(HMAC(EVP_sha256(), In(key), static_cast<int>(key.size()), In(data), data.size(), Out(digest), nullptr),
            "The data could not be signed.");
    return digest;
}

bool SecretsEqual(QByteArrayView first, QByteArrayView second) {
    // CRYPTO_memcmp reads the same count from both sides, so the sizes must match first.
    return first.size() == second.size() && CRYPTO_memcmp(In(first), In(second), first.size()) == 0;
}

QByteArray AesEncrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView plain) {
    // The result does not contain the initialisation vector; the caller must keep it, since
    // decryption needs the same one.
    return RunAes(key, iv, plain, true);
}

QByteArray AesDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView cipher) {
    return RunAes(key, iv, cipher, false);
}

} // namespace Engine::Crypto
