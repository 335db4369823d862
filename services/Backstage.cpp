/*
 * Opens the database, takes the signing secret from it, and keeps reports and spent codes there as
 * rows.
 */
#include "services/Backstage.h"

namespace Services {
namespace {

/// Drawn when the file is made, so that sessions outlive a restart and are worthless to any other installation.
QByteArray SigningSecret(Database& database) {
    database.Run("INSERT OR IGNORE INTO settings VALUES ('signingSecret', ?)", {RandomHex(32)});
    return database.Find("SELECT value FROM settings WHERE name = 'signingSecret'").value().toLatin1();
}

} // namespace

// Member order in the struct matters here: the signer needs the secret, which comes from the
// database, which needs the options.
Backstage::Backstage(Options chosen, const Engine::Clock& clock)
    : options(std::move(chosen)), clock(clock), database(options.dataFolder), signer(SigningSecret(database), clock) {}

void Backstage::Report(const QString& kind, const Engine::Json& body) {
    database.Run("INSERT INTO reports VALUES (?, ?)", {kind, Engine::ToText(body)});
}

Engine::Json Backstage::Reports(const QString& kind) {
    Engine::Json reports = Engine::Json::array();
    for (const QStringList& row : database.Run("SELECT body FROM reports WHERE kind = ? ORDER BY rowid", {kind})) {
        reports.push_back(Engine::ParseJson(row.first()));
    }
    return reports;
}

bool Backstage::SpendCode(const Engine::Json& claims) {
    // A row comes back only when the insert took place, so one statement both checks the "jti" and
    // spends it.
    return database.Find("INSERT OR IGNORE INTO usedCodes VALUES (?) RETURNING id", {Engine::TextOf(claims, "jti")})
        .has_value();
}

} // namespace Services
