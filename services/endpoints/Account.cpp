/*
 * Creates accounts, signs players in to them and manages the identities linked to them. A request
 * first goes to SignIn, which yields a Caller for the three sign-in paths and nothing for others.
 * A sign-in is answered with a grant plus the account's info; the remaining paths need an access
 * token and answer with the info alone. Identities tie a provider's subject to one account, and
 * Link keeps that rule for both routes.
 */
#include "services/Backstage.h"
#include "services/endpoints/Endpoints.h"

namespace Services {
namespace {

// The pair is the key: the same subject at two providers makes two identities.
struct Identity {
    QString provider;
    QString subject;
};

/// An id token can be shown again, to sign in after a link was refused; a store code works once.
Identity Prove(Backstage& backstage, const Json& body) {
    const QString provider = Required(body, "provider");
    const auto claims = backstage.signer.Verify(Audience::Identity, Required(body, "proof"));
    // The token names its issuer in "iss". Without this comparison a token of one provider would
    // pass as proof from another.
    if (!claims || Engine::TextOf(*claims, "iss") != provider) {
        throw Refusal(400, "The provider did not issue this token, or it has run out", "INVALID_TOKEN");
    }
    // The code is spent here, before any link is tried, so a link that is then refused has still
    // used it up.
    if (provider == StoreProvider && !backstage.SpendCode(*claims)) {
        throw Refusal(400, "This code has been used", "INVALID_TOKEN");
    }
    return {provider, Required(*claims, "sub")};
}

std::optional<QString> OwnerOf(Database& database, const Identity& identity) {
    return database.Find("SELECT account FROM identities WHERE provider = ? AND subject = ?",
                         {identity.provider, identity.subject});
}

QString CreateAccount(Backstage& backstage) {
    const QString id = RandomHex(14);
    backstage.database.Run("INSERT INTO accounts VALUES (?, ?)", {id, backstage.signer.Now()});
    return id;
}

// Linking an identity again to the account that owns it changes nothing. Another owner gives
// ALREADY_LINKED.
void Link(Database& database, const QString& account, const Identity& identity) {
    if (const auto owner = OwnerOf(database, identity)) {
        if (*owner != account) {
            throw Refusal(409, "This identity is linked to another account", "ALREADY_LINKED");
        }
    } else if (!database.Find("INSERT OR IGNORE INTO identities VALUES (?, ?, ?) RETURNING account",
                              {identity.provider, identity.subject, account})) {
        // The identity has no owner at this point, so an ignored insert means that the account's
        // place for this provider is taken.
        throw Refusal(409, "The account has an identity of this provider already", "PROVIDER_IN_USE");
    }
}

Json InfoOf(Database& database, const QString& account) {
    Json providers = Json::array();
    for (const QStringList& row : database.Run("SELECT provider FROM identities WHERE account = ?", {account})) {
        providers.push_back(row.first());
    }
    const QString createdAt = database.Find("SELECT createdAt FROM accounts WHERE id = ?", {account}).value();
    return {{"createdAt", createdAt.toLongLong()}, {"providers", providers}};
}

/// Who signs in with this request; nothing when it is not a sign-in.
std::optional<Caller> SignIn(Backstage& backstage, const QString& path, const Json& body) {
    const QString device = Engine::TextOf(body, "deviceId");
    if (path == "/anonymous") {
        return Caller{CreateAccount(backstage), device};
    }
    if (path == "/refresh") {
        const auto caller = backstage.gatekeeper.TryIdentify(Audience::AccountRefresh, Required(body, "refreshToken"));
        // A refresh token lasts 100 years, so a good signature is not enough: the account must
        // also exist in this database.
        if (!caller || !backstage.gatekeeper.IsAccount(caller->userId)) {
            throw Refusal(400, "The session is not known", "UNKNOWN_SESSION");
        }
        // A refresh that names no device keeps the one from the old token, so the player still
        // reaches that device's node.
        return Caller{caller->userId, device.isEmpty() ? caller->deviceId : device};
    }
    if (path == "/signIn") {
        const Identity identity = Prove(backstage, body);
        const auto owner = OwnerOf(backstage.database, identity);
        // The first sign-in with an identity makes the account, and Link then stores the pair. For
        // a known owner Link finds its own account and does nothing.
        const QString account = owner ? *owner : CreateAccount(backstage);
        Link(backstage.database, account, identity);
        return Caller{account, device};
    }
    return std::nullopt;
}

} // namespace

Response ServeAccount(Backstage& backstage, const Request& request) {
    const Json body = request.Posted();
    Database& database = backstage.database;
    if (const auto caller = SignIn(backstage, request.path, body)) {
        // This is what lets Gatekeeper::Admit recognise the device later when it comes without a
        // valid access token.
        backstage.gatekeeper.RememberFingerprint(caller->userId, Engine::TextOf(body, "fingerprint"));
        Json grant = backstage.gatekeeper.Grant(*caller, Audience::Access, Audience::AccountRefresh);
        // Merges "createdAt" and "providers" into the grant, so that a sign-in needs no second
        // request for "/info".
        grant.update(InfoOf(database, caller->userId));
        return Response::Of(grant);
    }

    // Reached only by paths that are not sign-ins. An unknown path without a valid token is
    // therefore denied before it can be reported as not found.
    const QString account = backstage.gatekeeper.Identify(Audience::Access, request.bearer).userId;
    if (request.path == "/link") {
        Link(database, account, Prove(backstage, body));
    } else if (request.path == "/unlink") {
        // Succeeds as well when nothing is linked for this provider.
        database.Run("DELETE FROM identities WHERE account = ? AND provider = ?",
                     {account, Required(body, "provider")});
    } else if (request.path != "/info") {
        throw Refusal::NotFound();
    }
    return Response::Of(InfoOf(database, account));
}

} // namespace Services
