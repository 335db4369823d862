#pragma once

#include <QSqlDatabase>
#include <QVariantList>

#include <functional>

namespace Services {

/// The one SQLite file, for the thread that opened it. Every failure raises an error.
class Database {
public:
    explicit Database(const QString& folder);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs a statement with `values` in place of its question marks, and gives its rows.
    QList<QStringList> Run(const QString& statement, const QVariantList& values = {});
    /// Runs a statement once for each list of values.
    void RunEach(const QString& statement, const QList<QVariantList>& rows);
    /// The first column of the first row.
    std::optional<QString> Find(const QString& statement, const QVariantList& values = {});

    /// All of `work`'s changes, or none when it raises an error.
    void Transaction(const std::function<void()>& work);

private:
    void Open(const QString& folder);
    void Close();

    QSqlDatabase _connection;
};

} // namespace Services
