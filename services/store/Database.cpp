#include "services/store/Database.h"

#include "engine/core/Text.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace Services {
namespace {

constexpr std::array Schema{
    "settings (name TEXT PRIMARY KEY, value TEXT)",
    "accounts (id TEXT PRIMARY KEY, createdAt INTEGER)",
    "identities (provider TEXT, subject TEXT, account TEXT, PRIMARY KEY (provider, subject), UNIQUE (account, "
    "provider))",
    "fingerprints (account TEXT, fingerprint TEXT, PRIMARY KEY (account, fingerprint))",
    "usedCodes (id TEXT PRIMARY KEY)",
    "playerValues (account TEXT, key TEXT, value TEXT, PRIMARY KEY (account, key))",
    // The tree's rows, each a node as it was written; the name is from when each held one leaf.
    "leaves (path TEXT PRIMARY KEY, value TEXT)",
    "reports (kind TEXT, body TEXT)",
};

void Check(bool succeeded, const QSqlQuery& query) {
    if (!succeeded) {
        throw Engine::Error("SQLite: {0}", query.lastError().text());
    }
}

void Execute(QSqlQuery& query, const QVariantList& values) {
    for (int place = 0; place < values.size(); ++place) {
        query.bindValue(place, values[place]);
    }
    Check(query.exec(), query);
}

} // namespace

Database::Database(const QString& folder)
    : _connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {
    try {
        Open(folder);
    } catch (const Engine::Error& error) {
        const QString path = _connection.databaseName();
        Close();
        throw Engine::Error("Cannot use {0}: {1}", path, error.what());
    }
}

Database::~Database() {
    Close();
}

void Database::Open(const QString& folder) {
    const QString path = QDir(folder).filePath("services.sqlite");
    _connection.setDatabaseName(path);
    if (!QDir().mkpath(folder) || !_connection.open()) {
        throw Engine::Error(_connection.lastError().text());
    }
    // It holds the key that signs the tokens.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Run("PRAGMA journal_mode = WAL");
    // The game takes a confirmed write to be safe, and prefers our copy to its own.
    Run("PRAGMA synchronous = FULL");
    Transaction([this] {
        for (const char* table : Schema) {
            Run(QString("CREATE TABLE IF NOT EXISTS ") + table);
        }
    });
}

void Database::Close() {
    const QString name = _connection.connectionName();
    _connection = {};
    QSqlDatabase::removeDatabase(name);
}

QList<QStringList> Database::Run(const QString& statement, const QVariantList& values) {
    QSqlQuery query(_connection);
    query.setForwardOnly(true);
    Check(query.prepare(statement), query);
    Execute(query, values);
    const int columns = query.record().count();
    QList<QStringList> rows;
    while (query.next()) {
        QStringList& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            row.append(query.value(column).toString());
        }
    }
    Check(!query.lastError().isValid(), query);
    return rows;
}

void Database::RunEach(const QString& statement, const QList<QVariantList>& rows) {
    QSqlQuery query(_connection);
    Check(query.prepare(statement), query);
    for (const QVariantList& values : rows) {
        Execute(query, values);
    }
}

std::optional<QString> Database::Find(const QString& statement, const QVariantList& values) {
    const auto rows = Run(statement, values);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first().first());
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (const std::exception&) {
        _connection.rollback();
        throw;
    }
}

} // namespace Services
