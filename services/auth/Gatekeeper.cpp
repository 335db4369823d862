/*
 * Turns tokens, or a bare claim to an id, into a Caller, and limits that Caller to their own
 * nodes. TryIdentify and Identify trust only a signed token, while Admit can also fall back on
 * fingerprints that earlier sign-ins stored. Reach then compares a path with the ids in the
 * Caller.
 */
#include "services/auth/Gatekeeper.h"

#include "services/http/Message.h"
#include "services/store/Database.h"
#include "services/store/JsonTree.h"

namespace Services {

std::optional<Caller> Gatekeeper::TryIdentify(const char* audience, const QString& token) const {
    const auto claims = _signer.Verify(audience, token);
    if (!claims) {
        return std::nullopt;
    }
    return Caller{Engine::TextOf(*claims, "sub"), Engine::TextOf(*claims, "device")};
}

Caller Gatekeeper::Identify(const char* audience, const QString& token) const {
    if (const auto caller = TryIdentify(audience, token)) {
        return *caller;
    }
    throw Refusal::Denied();
}

Caller Gatekeeper::Admit(const QString& userId, const QString& accessToken, const QString& fingerprint) {
    if (const auto caller = TryIdentify(Audience::Access, accessToken); caller && caller->userId == userId) {
        // A valid token also enrols the fingerprint, so this device can later be admitted without
        // one.
        RememberFingerprint(userId, fingerprint);
        return *caller;
    }
    const bool knownDevice =
        _database.Find("SELECT 1 FROM fingerprints WHERE account = ? AND fingerprint = ?", {userId, fingerprint})
            .has_value();
    // An id that no account owns needs only to be a valid key. An account's id needs a known
    // fingerprint as well.
    if (!NodePath::IsKey(userId) || (IsAccount(userId) && !knownDevice)) {
        throw Refusal::Denied();
    }
    return {userId};
}

void Gatekeeper::RememberFingerprint(const QString& account, const QString& fingerprint) {
    // Since an empty fingerprint is not stored, a claim that sends none finds no match.
    if (!fingerprint.isEmpty()) {
        _database.Run("INSERT OR IGNORE INTO fingerprints VALUES (?, ?)", {account, fingerprint});
    }
}

Json Gatekeeper::Grant(const Caller& caller, const char* audience, const char* refreshAudience) const {
    return {{"userId", caller.userId},
            {"token", _signer.Sign(audience, caller.Claims())},
            {"expiresIn", TokenSigner::DefaultLifetime.count()},
            {"refreshToken", _signer.Sign(refreshAudience, caller.Claims(), TokenSigner::ForEver)}};
}

const NodePath& Gatekeeper::Reach(const Caller& caller, const NodePath& node) const {
    // value() gives an empty string when the path is too short. The isEmpty check below keeps a
    // Caller with empty ids from matching the bare path "users".
    const QString user = node.Keys().value(1);
    // A device is free to call itself anything, another player's id included.
    const bool own = user == caller.userId || (user == caller.deviceId && !IsAccount(user));
    if (node.Keys().value(0) != "users" || user.isEmpty() || !own) {
        throw Refusal::Denied();
    }
    return node;
}

bool Gatekeeper::IsAccount(const QString& id) const {
    return _database.Find("SELECT 1 FROM accounts WHERE id = ?", {id}).has_value();
}

} // namespace Services
