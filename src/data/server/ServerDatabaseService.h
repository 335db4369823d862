#pragma once

#include "data/database/IDatabaseService.h"
#include "data/database/RecordWriter.h"
#include "data/server/PlayerDataPushes.h"

namespace Data {

/// What the server back-ends share. Each keeps a user's records in a JSON tree, under "users/<id>/<data key>".
class ServerDatabaseService : public IDatabaseService {
public:
    Engine::Task<bool> MigrateData() final;
    Engine::Task<bool> SetData(QString path, QString jsonData, int retryCount) final;
    void RegisterConnectionHandler(std::function<void(bool)> callback) override;

protected:
    struct Wording {
        /// Starts most lines of the log.
        const char* tag;
        const char* migrationFailed;
    };

    ServerDatabaseService(QString userID, ICurrencyService& currencyService, PlayerDataPushes::Rules rules,
                          Wording wording);

    /// These take whole paths, and raise an error when they fail. An absent node reads as null. A read waits for our
    /// writes of the node that are under way.
    Engine::Task<Engine::Json> ReadNode(QString node);
    /// A read that waits for none of our writes, as one that a write makes itself.
    virtual Engine::Task<Engine::Json> ReadNodeNow(QString node) = 0;
    virtual Engine::Task<> WriteNode(QString node, Engine::Json value) = 0;
    virtual Engine::Task<> WriteText(QString node, QString json) = 0;

    const QString& UserID() const { return _userID; }
    static QString NodeOfUser(const QString& userID) { return "users/" + userID; }
    QString NodeOf(const QString& path) const { return NodeOfUser(_userID) + '/' + path; }
    PlayerDataPushes& Pushes() { return _pushes; }
    void ReportConnection(bool isConnected) const;

    /// The lines that end a write. They are given the data key, and the second one the error's message too.
    struct WriteLog {
        std::function<void(const QString&)> succeeded = [](const QString&) {};
        std::function<void(const QString&, const char*)> failed;
    };
    Engine::Future<bool> WriteOnce(const QString& path, const QString& json, WriteLog log);
    /// For a read of the node: it then sees the writes of the node, and of those around and below it, that wait.
    Engine::Task<> AfterWritesOf(QString node);

    /// The record that was read at `path`.
    std::shared_ptr<SaveData> ToRecord(const QString& path, const Engine::Json& json, const RecordFactory& create,
                                       Engine::Reading reading);
    /// The children of an object or an array whose names are numbers from `startKey` on: each name with its number.
    static std::vector<std::pair<QString, int>> NumberedFrom(const Engine::Json& node, int startKey);

private:
    Engine::Task<bool> TryWrite(QString path, QString json, WriteLog log);

    QString _userID;
    Wording _wording;
    PlayerDataPushes _pushes;
    std::function<void(bool)> _connectionCallback;
    RecordWriter _writer;
};

} // namespace Data
