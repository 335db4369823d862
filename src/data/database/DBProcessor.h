#pragma once

#include "data/database/IDatabaseService.h"
#include "engine/async/Event.h"

namespace Engine {
class SignalBus;
}

namespace Data {

class ICurrencyService;

enum class Records { All, OfStories };

enum class DataSource { None, Server, Local };

template <class Record>
struct SourcedRead {
    std::shared_ptr<Record> data;
    /// False only when the server refused access.
    bool ok = true;
    DataSource source = DataSource::None;
};

/// How the two server back-ends are made for a user.
struct ServerBackEnds {
    using Factory = std::function<std::unique_ptr<IDatabaseService>(const QString& userID, ICurrencyService&)>;

    Factory cloud;
    Factory mirror;
};

/// The one door to the player's stored records. It has a server back-end (offline: the local files) and, when switched
/// on, a local copy beside it. Writes go to both, and go on whether or not anyone waits for them.
/// Using a back-end that is not installed yet fails the returned future.
class DBProcessor {
public:
    /// When `owner` ends, so does all that is under way, and the back-ends are released.
    static void SetServerBackEnds(Engine::Owner& owner, ServerBackEnds backEnds);
    static void SetSignalBus(Engine::SignalBus& signalBus);

    /// Installs the cloud back-end for the user. The local copy, if it is on, follows.
    static void SetUserID(const QString& id, ICurrencyService& currencyService);
    /// Falls back to the websocket back-end, for the same user.
    static void MirrorDatabaseService(ICurrencyService& currencyService);
    /// Offline play: the local files stand in for the server.
    static void SetLocalUserID(const QString& id);
    /// Installs a server back-end, disposing of the one before.
    static void Initialize(std::shared_ptr<IDatabaseService> service);
    static void EnableLocalSave(bool enable);
    static QString GetUserID();
    /// No back-end knows one.
    static QString GetDisplayName() { return {}; }

    static Engine::Future<bool> SignIn();
    static Engine::Future<bool> MigrateData();
    static Engine::Future<bool> UserExists(const QString& userID = GetUserID());

    /// The newer of the server's record and the local one; a tie goes to the server.
    template <std::derived_from<SaveData> Record>
    static Engine::Task<SourcedRead<Record>> GetData(QString path) {
        const auto read = co_await GetData(path, [] { return std::make_shared<Record>(); });
        co_return {std::static_pointer_cast<Record>(read.data), read.ok, read.source};
    }

    /// The server's record or a new one, unless a newer local one still waits to be pushed. Null when the server
    /// could not be read, which is a failed load.
    template <std::derived_from<SaveData> Record>
    static Engine::Task<std::shared_ptr<Record>> GetOrCreateData(QString path) {
        co_return std::static_pointer_cast<Record>(
            co_await GetOrCreateData(path, [] { return std::make_shared<Record>(); }));
    }

    static Engine::Future<SourcedRead<SaveData>> GetData(const QString& path, RecordFactory createDefaultData);
    static Engine::Future<std::shared_ptr<SaveData>> GetOrCreateData(const QString& path,
                                                                     RecordFactory createDefaultData);
    static Engine::Future<RawRead> GetRaw(const QString& path);
    static Engine::Future<RawRead> GetLocalRaw(const QString& path);

    /// The result is the server's. Until the server confirms the record, its key is registered for the next login's
    /// push. The player's record goes out only once all that was written before it is on the disk. A record that the
    /// server did not take is sent again at the next write of any record, every few seconds and at quit, until it does
    /// or a newer write of it takes its place.
    static Engine::Future<bool> SetData(const QString& path, const QString& jsonData);
    /// Writes the local copy alone, if it is on, and leaves the record's stamp as it is.
    static Engine::Future<> SetLocalData(const QString& path, const SaveData& data);
    /// Writes the server alone, with one try.
    static Engine::Future<bool> SetRaw(const QString& path, const QString& json);
    static void SaveHandler(const QString& path, const QString& jsonData);
    /// `path` is "story/slot/" for seasons, or "story/slot/season/" for episodes.
    static Engine::Future<> DeleteData(const QString& path, int startKey, bool isSeasonLevel);

    /// Until `owner` ends, writes and deletes of these records fail and touch nothing: what is in memory is not the
    /// current user's. SetRaw, which only passes stored records on, still works.
    static void RefuseWrites(Engine::Owner& owner, Records which);

    static bool HasPendingWrites();
    /// Whether a write of the record to the server has not been answered yet, including one that waits to leave and
    /// one that the server did not take and that is sent again.
    static bool IsSending(const QString& path);
    /// For the way out: what the disk and the server are owed is tried once more, and this is done when the writes
    /// under way are, or after `seconds` of unscaled time.
    static Engine::Future<> FinishWrites(double seconds = 2);

    /// These do nothing while there is no server back-end.
    static void RegisterEvent();
    static void DeregisterEvent();
    static void RegisterConnectionHandler();
    static void DeregisterConnectionHandler();
    static void GoOnline();
    static void GoOffline();

    static void HandleConnectedChanged(bool isConnected);
    /// The state last reported; true at first.
    static bool& ConnectionState();
    /// Losses reported since the last connection.
    static int GetReconnectCount();
    /// Raised on every report, also on a repeated one.
    static Engine::Event<bool>& OnReconnect();
    static Engine::Event<>& OnUserDataLoaded();
};

} // namespace Data
