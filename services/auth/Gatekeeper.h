#pragma once

#include "services/auth/TokenSigner.h"

namespace Services {

class Database;
class NodePath;

/// Who is asking.
struct Caller {
    QString userId;
    /// The device they signed in from; empty for a guest.
    QString deviceId;

    Engine::Json Claims() const { return {{"sub", userId}, {"device", deviceId}}; }
};

/// Decides who a caller is and which nodes they reach. What fails a check raises a Refusal.
class Gatekeeper {
public:
    Gatekeeper(Database& database, const TokenSigner& signer) : _database(database), _signer(signer) {}

    std::optional<Caller> TryIdentify(const char* audience, const QString& token) const;
    Caller Identify(const char* audience, const QString& token) const;

    /// Admits a claim to be `userId`. Without that player's access token it opens only an id that no account owns, or
    /// one whose account has signed in from the device with this fingerprint.
    Caller Admit(const QString& userId, const QString& accessToken, const QString& fingerprint);
    void RememberFingerprint(const QString& account, const QString& fingerprint);

    /// The answer to a sign-in: a token, and the one that renews it.
    Engine::Json Grant(const Caller& caller, const char* audience, const char* refreshAudience) const;

    /// The node, if it lies in the caller's own node or in that of their device.
    const NodePath& Reach(const Caller& caller, const NodePath& node) const;

    bool IsAccount(const QString& id) const;

private:
    Database& _database;
    const TokenSigner& _signer;
};

} // namespace Services
