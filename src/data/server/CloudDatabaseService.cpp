/*
 * Reads and writes player data as JSON nodes of the realtime database. Record reads meet in
 * ReadRecord, whose errors GetData and TryReadRecord turn into results. Two listeners bring
 * changes in: one passes the player's record to Pushes(), the other passes connection changes to
 * ReportConnection. SignIn has to get its token accepted before GoOnline and GoOffline have any
 * effect, and Dispose ends both listeners.
 */
#include "data/server/CloudDatabaseService.h"

#include "data/records/DataKeys.h"
#include "data/server/TokenRequester.h"
#include "engine/async/Wait.h"
#include "engine/core/FlagText.h"
#include "engine/json/JsonText.h"
#include "platform/database/IRealtimeDatabase.h"

#include <utility>

namespace Data {
namespace {

using Engine::Error;
using Engine::Json;
using Engine::Task;
namespace Log = Engine::Log;

constexpr double SignInSeconds = 10;

/// A balance is 32 bits wide: a larger number would only be cut to some other balance.
std::optional<int> ReadCoins(const Json& value) {
    // The type is checked before the range: 150.0 is refused as a floating-point number, and
    // 2147483648 because it is one above the largest 32-bit int.
    if (!value.is_number_integer() || !std::in_range<int>(value.get<std::int64_t>())) {
        Log::Warning("[Coins] Unexpected value type: {0}, value: {1}", value.type_name(), Engine::AsText(value));
        return std::nullopt;
    }
    return value.get<int>();
}

// Denials are recognised by the message text alone, in any letter case, so the callers depend on
// that wording.
bool IsDenial(const Error& error) {
    return QString(error.what()).contains("Permission denied", Qt::CaseInsensitive);
}

} // namespace

CloudDatabaseService::CloudDatabaseService(QString userID, ICurrencyService& currencyService,
                                           Platform::IRealtimeDatabase& database)
    : ServerDatabaseService(std::move(userID), currencyService, {.readCoins = ReadCoins, .pushesTravelApart = true},
                            {"[Firebase]", "Firebase user data migrated failed: "}),
      _database(database) {}

Task<bool> CloudDatabaseService::SignIn() {
    // A missing token becomes an empty string, so one check covers both cases.
    const QString token = (co_await TokenRequester::RequestCustomTokenAsync()).value_or(QString());
    if (token.isEmpty()) {
        Log::Error("Firebase token is null");
        co_return false;
    }
    try {
        co_await Engine::WithTimeout(_database.SignInWithCustomToken(token), SignInSeconds);
        Log::Info("Successfully signed in to Firebase with custom token!");
        // Set once the token is accepted, even if the user id then proves empty and the result is
        // false.
        _initialized = true;
        co_return !_database.UserId().isEmpty();
    } catch (const Error& error) {
        Log::Error("Firebase sign-in failed: {0}", error.what());
        co_return false;
    }
}

Task<RecordRead> CloudDatabaseService::GetData(QString path, RecordFactory createDefaultData) {
    try {
        co_return {co_await ReadRecord(path, createDefaultData)};
    } catch (const Error& error) {
        Log::Error("[Firebase] Error at {0}: {1}", path, error.what());
        if (IsDenial(error)) {
            Log::Warning("[Firebase] Access denied at {0}. Returning null.", path);
            // Here only a denial sets ok to false; other errors give a default-constructed result,
            // so a caller can tell the two apart.
            co_return {.ok = false};
        }
        Log::Warning("[Firebase] Unknown error at {0}, returning default data.", path);
        co_return {};
    }
}

Task<std::shared_ptr<SaveData>> CloudDatabaseService::GetOrCreateData(QString path, RecordFactory createDefaultData,
                                                                      int retryCount) {
    // This method is not a coroutine, so its parameters end when it returns. The lambdas therefore
    // copy the path and the factory, which later attempts still need.
    const RetrySteps<std::shared_ptr<SaveData>> steps{
        .attempt = [=, this] { return TryReadRecord(path, createDefaultData); },
        .onRetry =
            [=](int left) {
                Log::Warning("[Firebase] Retrying GetOrCreateData at {0} (retries left: {1})", path, left);
            },
        .onGiveUp = [=] { Log::Warning("[Firebase] Max retries reached at {0}, returning default data.", path); },
    };
    return Retry(retryCount, steps);
}

Task<std::shared_ptr<SaveData>> CloudDatabaseService::TryReadRecord(QString path, RecordFactory createDefaultData) {
    try {
        co_return co_await ReadRecord(path, createDefaultData);
    } catch (const Error& error) {
        Log::Error("[Firebase] Error at {0}: {1}", path, error.what());
        // The error must not leave this method: null is how an attempt tells the retry steps that
        // it failed.
        co_return nullptr;
    }
}

// An empty node gives a default-constructed result, while an error gives ok = false. A denial
// differs from other errors only by its extra log line.
Task<RawRead> CloudDatabaseService::GetRaw(QString path) {
    try {
        const Json value = co_await ReadNode(NodeOf(path));
        if (value.is_null()) {
            Log::Info("[Firebase][GetRaw] No data at {0}", path);
            co_return {};
        }
        co_return {Engine::ToText(value)};
    } catch (const Error& error) {
        Log::Error("[Firebase][GetRaw] Error at {0}: {1}", path, error.what());
        if (IsDenial(error)) {
            Log::Warning("[Firebase][GetRaw] Permission denied at {0}", path);
        }
        co_return {.ok = false};
    }
}

Task<bool> CloudDatabaseService::SetRaw(QString path, QString json) {
    const WriteLog log{
        [](const QString& key) { Log::Info("[Firebase][SetRaw] Data set at {0}", key); },
        [](const QString& key, const char* why) { Log::Error("[Firebase][SetRaw] Error at {0}: {1}", key, why); },
    };
    co_return co_await WriteOnce(path, json, log);
}

Task<> CloudDatabaseService::DeleteData(QString path, int startKey, bool isSeasonLevel) {
    try {
        const QString parent = NodeOf("EpisodeData/" + path);
        const Json children = co_await ReadNode(parent);
        for (const auto& [name, key] : NumberedFrom(children, startKey)) {
            // The realtime database can return numeric keys as an array with nulls in the gaps:
            // keys 0, 1 and 3 arrive as [a, b, null, d]. Entry 2 holds nothing to delete.
            if (children.is_array() && children[key].is_null()) {
                continue;
            }
            // Writing null removes a node in this database. The nodes go one after another, so an
            // error leaves the earlier ones deleted and the later ones in place, and the caller
            // sees only a finished task.
            co_await WriteNode(parent + name, nullptr);
            Log::Info("[Firebase] Deleted {0} with key {1}", isSeasonLevel ? "season" : "episode", key);
        }
    } catch (const Error& error) {
        Log::Error("[Firebase] Delete error at {0}: {1}", path, error.what());
    }
}

// A failed read also gives false, so false does not prove that the user is absent.
Task<bool> CloudDatabaseService::UserExists(QString userID) {
    try {
        co_return !(co_await ReadNode(NodeOfUser(userID))).is_null();
    } catch (const Error&) {
        co_return false;
    }
}

// The outcome of the write is dropped; a failure shows only in the log.
Task<> CloudDatabaseService::SaveHandler(QString path, QString jsonData) {
    const WriteLog log{.failed = [](const QString&, const char* why) { Log::Info("task faulted {0}", why); }};
    co_await WriteOnce(path, jsonData, log);
}

/// One listener on the record serves all its fields, which spares five connections.
void CloudDatabaseService::RegisterEvent() {
    // Ends an earlier registration first, so that registering twice does not deliver each record
    // twice.
    DeregisterEvent();
    const auto receive = [this](const Json& record) { Pushes().ReceiveRecord(record); };
    const auto complain = [](const QString& message) { Log::Error("[Coins] Database error: {0}", message); };
    _database.Listen(_playerListener, NodeOf(DataKeys::Player()), {receive, complain});
}

void CloudDatabaseService::DeregisterEvent() {
    // The source of new records ends before their processing is stopped.
    _playerListener.EndAll();
    Pushes().Stop();
}

void CloudDatabaseService::RegisterConnectionHandler(std::function<void(bool)> callback) {
    DeregisterConnectionHandler();
    ServerDatabaseService::RegisterConnectionHandler(std::move(callback));
    _database.OnConnectedChanged.Subscribe(_connectionListener, [this](bool up) { HandleConnectionChanged(up); });
    // The subscription tells only of changes, so the present state is fed in by hand. This comes
    // after the base has the callback, which would otherwise miss the report.
    HandleConnectionChanged(_database.IsConnected());
}

void CloudDatabaseService::GoOnline() {
    if (_initialized) {
        _database.GoOnline();
    }
}

void CloudDatabaseService::GoOffline() {
    if (_initialized) {
        _database.GoOffline();
    }
}

void CloudDatabaseService::Dispose() {
    DeregisterEvent();
    Pushes().Detach();
    DeregisterConnectionHandler();
}

Task<Json> CloudDatabaseService::ReadNodeNow(QString node) {
    co_return co_await _database.Get(std::move(node));
}

Task<> CloudDatabaseService::WriteNode(QString node, Json value) {
    return _database.Set(std::move(node), std::move(value));
}

// Not a coroutine: an error from ParseJson leaves this call directly, before a write has started.
Task<> CloudDatabaseService::WriteText(QString node, QString json) {
    return WriteNode(std::move(node), Engine::ParseJson(json));
}

Task<std::shared_ptr<SaveData>> CloudDatabaseService::ReadRecord(QString path, RecordFactory createDefaultData) {
    const Json value = co_await ReadNode(NodeOf(path));
    if (value.is_null()) {
        Log::Info("[Firebase] No data at {0}, creating default", path);
        // The default exists in memory only; nothing is written to the node here.
        co_return createDefaultData();
    }
    Log::Info("[Firebase] Data found at {0}", path);
    co_return ToRecord(path, value, createDefaultData, Engine::Reading::Strict);
}

void CloudDatabaseService::HandleConnectionChanged(bool connected) {
    // Stores the new state and compares it with the old one in a single step. Starting from false,
    // the sequence true, true, false gives two reports: true, then false.
    if (std::exchange(_connectionState, connected) == connected) {
        return;
    }
    Log::Info("[CloudDatabaseService] Connection status changed: {0}", Engine::FlagText(connected));
    ReportConnection(connected);
}

} // namespace Data
