#pragma once

#include "data/database/IDatabaseService.h"
#include "engine/core/Log.h"

namespace Data {

/// Keeps a user's records in secure files, one for each data key. It serves as the local copy beside a server, and
/// as the only back-end in offline play.
class LocalDatabaseService final : public IDatabaseService {
public:
    explicit LocalDatabaseService(QString userID) : _userID(std::move(userID)) {}

    /// Relative to the data folder. Raises an error when the user id cannot be a folder's name.
    QString GetFilePath(const QString& path) const;
    /// Copies the other user's records under the keys where this one has none, each as it was last saved, also when the
    /// disk has not taken that save yet. Fails when a file on the disk cannot be copied; a copy of one that the disk
    /// is still owed is owed in turn.
    Engine::Task<> CopyMissingFrom(QString otherUserID) const;

    Engine::Task<bool> SignIn() override;
    Engine::Task<bool> MigrateData() override { co_return false; }
    Engine::Task<RecordRead> GetData(QString path, RecordFactory createDefaultData) override;
    /// Stores the default too. A file that cannot be read is first set aside, with ".damaged" added to its name.
    Engine::Task<std::shared_ptr<SaveData>> GetOrCreateData(QString path, RecordFactory createDefaultData,
                                                            int retryCount) override;
    Engine::Task<RawRead> GetRaw(QString path) override;
    Engine::Task<bool> SetData(QString path, QString jsonData, int retryCount) override;
    Engine::Task<bool> SetRaw(QString path, QString json) override;
    Engine::Task<> DeleteData(QString path, int startKey, bool isSeasonLevel) override;
    Engine::Task<bool> UserExists(QString userID) override;
    Engine::Task<> SaveHandler(QString path, QString jsonData) override;

    void RegisterEvent() override { LogNoOp("RegisterEvent"); }
    void DeregisterEvent() override { LogNoOp("DeregisterEvent"); }
    void RegisterConnectionHandler(std::function<void(bool)>) override { LogNoOp("RegisterConnectionHandler"); }
    void DeregisterConnectionHandler() override { LogNoOp("DeregisterConnectionHandler"); }
    void GoOnline() override { LogNoOp("GoOnline"); }
    void GoOffline() override { LogNoOp("GoOffline"); }
    /// Files need neither a connection nor releasing.
    void Dispose() override {}
    void SetAppActive(bool) {}

private:
    static void LogNoOp(const char* operation) { Engine::Log::Info("[LocalDB] {0} no-op", operation); }

    /// One try each, which gives nothing after an error that is worth another.
    Engine::Task<std::shared_ptr<SaveData>> TryGetOrCreate(QString path, RecordFactory createDefaultData);
    Engine::Task<std::optional<bool>> TrySet(QString path, QString json) const;

    Engine::Task<std::shared_ptr<SaveData>> Load(QString path, RecordFactory createDefaultData) const;
    Engine::Future<bool> Store(const QString& path, const QString& json) const;

    QString _userID;
    Engine::Owner _owner;
};

} // namespace Data
