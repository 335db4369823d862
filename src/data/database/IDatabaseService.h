#pragma once

#include "data/records/SaveData.h"
#include "engine/async/Task.h"

#include <functional>

namespace Data {

/// Makes a new record of the type that is being read. A back-end fills it with SaveData::Read.
using RecordFactory = std::function<std::shared_ptr<SaveData>()>;

struct RecordRead {
    std::shared_ptr<SaveData> data;
    /// False only when access was refused.
    bool ok = true;
};

struct RawRead {
    /// Empty when there is no record.
    QString json;
    /// False when the read failed.
    bool ok = true;
};

/// A place where one user's records are kept, each under a data key (`path`). Failures are logged and show in the
/// results. Whoever runs one of its tasks keeps the back-end alive until that task ends.
class IDatabaseService {
public:
    /// The pause before a failed read or write is tried again.
    static constexpr double RetrySeconds = 0.5;

    virtual ~IDatabaseService() = default;

    virtual Engine::Task<bool> SignIn() = 0;
    /// Copies what is kept under the device id to the user id; true also when there was nothing to copy.
    virtual Engine::Task<bool> MigrateData() = 0;

    /// For an absent record a server gives a default, which it does not store. A failed read gives no record.
    virtual Engine::Task<RecordRead> GetData(QString path, RecordFactory createDefaultData) = 0;
    /// The record, or a default when it is absent; null when `retryCount` further tries have failed too.
    virtual Engine::Task<std::shared_ptr<SaveData>> GetOrCreateData(QString path, RecordFactory createDefaultData,
                                                                    int retryCount) = 0;
    virtual Engine::Task<RawRead> GetRaw(QString path) = 0;

    /// Replaces the whole record, with up to `retryCount` further tries (see RecordWriter).
    virtual Engine::Task<bool> SetData(QString path, QString jsonData, int retryCount) = 0;
    /// The same with one try.
    virtual Engine::Task<bool> SetRaw(QString path, QString json) = 0;
    /// Deletes the seasons or episodes from `startKey` on below "EpisodeData/" + `path`.
    virtual Engine::Task<> DeleteData(QString path, int startKey, bool isSeasonLevel) = 0;
    virtual Engine::Task<bool> UserExists(QString userID) = 0;
    /// The write made when the game is put aside: nobody looks at its outcome.
    virtual Engine::Task<> SaveHandler(QString path, QString jsonData) = 0;

    /// Starts and stops the server's pushes of the player's record.
    virtual void RegisterEvent() = 0;
    virtual void DeregisterEvent() = 0;
    /// The callback hears true for a connection made and false for one lost.
    virtual void RegisterConnectionHandler(std::function<void(bool)> callback) = 0;
    virtual void DeregisterConnectionHandler() = 0;
    virtual void GoOnline() = 0;
    virtual void GoOffline() = 0;

    /// Releases the listeners.
    virtual void Dispose() = 0;
};

} // namespace Data
