// The reads and writes of WebSocketDatabaseService.
#include "data/server/WebSocketDatabaseService.h"

namespace Data {
namespace {

using Engine::Error;
using Engine::Json;
using Engine::Task;
namespace Log = Engine::Log;

QString TypeName(const Json& value) {
    if (value.is_number()) {
        return value.is_number_integer() ? "Integer" : "Float";
    }
    const QString name = value.type_name();
    return name.front().toUpper() + name.mid(1);
}

Task<std::shared_ptr<SaveData>> RecordOf(Task<RecordRead> reading) {
    const RecordRead read = co_await reading;
    co_return read.data;
}

} // namespace

Task<RecordRead> WebSocketDatabaseService::GetData(QString path, RecordFactory createDefaultData) {
    try {
        const Reply reply = co_await Get(NodeOf(path));
        if (const auto refusal = reply.Refusal()) {
            if (refusal->compare("Unauthorized", Qt::CaseInsensitive) == 0) {
                Log::Warning("[WebSocket] Access denied by server at {0}", path);
                co_return {.ok = false};
            }
            Log::Warning("[WebSocket] Server returned error: {0}", *refusal);
            co_return {};
        }
        if (reply.Accepted().is_null()) {
            Log::Info("[WebSocket] No data at {0}, creating default", path);
            co_return {createDefaultData()};
        }
        Log::Info("[WebSocket] Data received at {0}", path);
        co_return {ToRecord(path, reply.Accepted(), createDefaultData, Engine::Reading::Lenient)};
    } catch (const Error& error) {
        Log::Error("[WebSocket] Error at {0}: {1}", path, error.what());
        co_return {};
    }
}

Task<std::shared_ptr<SaveData>> WebSocketDatabaseService::GetOrCreateData(QString path, RecordFactory createDefaultData,
                                                                          int retryCount) {
    const RetrySteps<std::shared_ptr<SaveData>> steps{
        .attempt = [=, this] { return RecordOf(GetData(path, createDefaultData)); },
    };
    return Retry(retryCount, steps);
}

Task<RawRead> WebSocketDatabaseService::GetRaw(QString path) {
    try {
        const Json value = co_await ReadNode(NodeOf(path));
        if (value.is_null()) {
            Log::Info("[WebSocket] GetRaw: No data at {0}", path);
            co_return {};
        }
        Log::Info("[WebSocket] GetRaw: Data received at {0}", path);
        co_return {Engine::ToText(value)};
    } catch (const Error& error) {
        Log::Error("[WebSocket] GetRaw error at {0}: {1}", path, error.what());
        co_return {.ok = false};
    }
}

Task<std::optional<Json>> WebSocketDatabaseService::GetDataFlexible(QString path) {
    try {
        const Json value = co_await ReadNode(NodeOf(path));
        if (value.is_null()) {
            Log::Info("[WebSocket] No data at {0}", path);
        } else {
            Log::Info("[WebSocket] Data received at {0}, type: {1}", path, TypeName(value));
        }
        co_return std::make_optional(value);
    } catch (const Error& error) {
        Log::Error("[WebSocket] Error fetching data at {0}: {1}", path, error.what());
        co_return std::nullopt;
    }
}

Task<bool> WebSocketDatabaseService::SetRaw(QString path, QString json) {
    const WriteLog log{
        [](const QString& key) { Log::Info("[WebSocket] SetRaw: Data set at {0}", key); },
        [](const QString& key, const char* why) { Log::Error("[WebSocket] SetRaw error at {0}: {1}", key, why); },
    };
    co_return co_await WriteOnce(path, json, log);
}

Task<> WebSocketDatabaseService::SaveHandler(QString path, QString jsonData) {
    const WriteLog log{.failed = [](const QString& key, const char* why) {
        Log::Error("[WebSocket] SaveHandler error at {0}: {1}", key, why);
    }};
    const auto write = WriteOnce(path, jsonData, log);
    if (!write.IsDone()) {
        Log::Info("[WebSocket] Data set at {0}", path);
    }
    co_await write;
}

Task<> WebSocketDatabaseService::DeleteData(QString path, int startKey, bool isSeasonLevel) {
    const QString parent = "EpisodeData/" + path;
    const Json children = (co_await GetDataFlexible(parent)).value_or(nullptr);
    if (children.is_null()) {
        Log::Warning("[WebSocket] No data found at path: {0}", path);
        co_return;
    }
    if (!children.is_structured()) {
        Log::Warning("[WebSocket] Unexpected data type at {0}: {1}", path, TypeName(children));
        co_return;
    }
    try {
        for (const auto& [name, key] : NumberedFrom(children, startKey)) {
            const QString requestId = DataServerConnection::NewRequestId();
            Log::Info("[WebSocket] Sending delete request for key {0}, requestId: {1}", key, requestId);
            const Json frame{{"action", "delete"}, {"path", NodeOf(parent + name)}};
            const Reply reply = co_await _connection.Exchange(frame, requestId);
            reply.Accepted();
            Log::Info("[WebSocket] Delete confirmed for key {0}, response: {1}", key, reply.text);
            Log::Info("[WebSocket] Deleted {0} with key {1}", isSeasonLevel ? "season" : "episode", key);
        }
    } catch (const Error& error) {
        Log::Error("[WebSocket] Delete error at {0}: {1}", path, error.what());
    }
}

Task<bool> WebSocketDatabaseService::UserExists(QString userID) {
    try {
        co_return !(co_await ReadNode(NodeOfUser(userID))).is_null();
    } catch (const Error& error) {
        Log::Error("[WebSocket] Error checking user {0}: {1}", userID, error.what());
        co_return false;
    }
}

Task<WebSocketDatabaseService::Reply> WebSocketDatabaseService::Get(QString node) {
    co_await AfterWritesOf(node);
    co_return co_await _connection.Exchange({{"action", "get"}, {"path", node}});
}

Task<Json> WebSocketDatabaseService::ReadNodeNow(QString node) {
    co_return (co_await _connection.Exchange({{"action", "get"}, {"path", node}})).Accepted();
}

Task<> WebSocketDatabaseService::WriteNode(QString node, Json value) {
    (co_await _connection.Exchange({{"action", "set"}, {"path", node}, {"value", value}})).Accepted();
}

/// A record travels as its text, which the server unpacks.
Task<> WebSocketDatabaseService::WriteText(QString node, QString json) {
    return WriteNode(std::move(node), json);
}

} // namespace Data
