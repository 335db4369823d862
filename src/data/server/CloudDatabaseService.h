/*
 * Declares the server back-end that works on the realtime database. The public overrides take data
 * paths, and the private ones work on database nodes. The service keeps the sign-in flag, the last
 * known connection state and one owner for each kind of listener.
 */
#pragma once

#include "data/server/ServerDatabaseService.h"

namespace Platform {
class IRealtimeDatabase;
}

namespace Data {

/// The usual server back-end: the realtime cloud database.
class CloudDatabaseService final : public ServerDatabaseService {
public:
    CloudDatabaseService(QString userID, ICurrencyService& currencyService, Platform::IRealtimeDatabase& database);

    Engine::Task<bool> SignIn() override;

    Engine::Task<RecordRead> GetData(QString path, RecordFactory createDefaultData) override;
    Engine::Task<std::shared_ptr<SaveData>> GetOrCreateData(QString path, RecordFactory createDefaultData,
                                                            int retryCount) override;
    Engine::Task<RawRead> GetRaw(QString path) override;
    Engine::Task<bool> SetRaw(QString path, QString json) override;
    Engine::Task<> DeleteData(QString path, int startKey, bool isSeasonLevel) override;
    Engine::Task<bool> UserExists(QString userID) override;
    Engine::Task<> SaveHandler(QString path, QString jsonData) override;

    void RegisterEvent() override;
    void DeregisterEvent() override;
    void RegisterConnectionHandler(std::function<void(bool)> callback) override;
    // Ends the subscription but keeps _connectionState, so a later registration in the same state
    // makes no report.
    void DeregisterConnectionHandler() override { _connectionListener.EndAll(); }
    void GoOnline() override;
    void GoOffline() override;
    void Dispose() override;

private:
    Engine::Task<Engine::Json> ReadNodeNow(QString node) override;
    Engine::Task<> WriteNode(QString node, Engine::Json value) override;
    Engine::Task<> WriteText(QString node, QString json) override;

    Engine::Task<std::shared_ptr<SaveData>> ReadRecord(QString path, RecordFactory createDefaultData);
    /// Null after a failure, which is logged.
    Engine::Task<std::shared_ptr<SaveData>> TryReadRecord(QString path, RecordFactory createDefaultData);
    void HandleConnectionChanged(bool connected);

    // Held by reference and not owned, so the database must outlive this service.
    Platform::IRealtimeDatabase& _database;
    bool _initialized = false;
    // False at first, so a database that is offline at the first registration causes no report.
    bool _connectionState = false;
    // Kept apart from the connection's owner, so that either listener can be ended without the
    // other.
    Engine::Owner _playerListener;
    Engine::Owner _connectionListener;
};

} // namespace Data
