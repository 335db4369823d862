#include "data/server/ServerDatabaseService.h"

#include "data/records/DataKeys.h"
#include "engine/json/JsonText.h"
#include "platform/database/IRealtimeDatabase.h"
#include "platform/device/DeviceIDManager.h"

namespace Data {

using Engine::Json;
using Engine::Task;
namespace Log = Engine::Log;

ServerDatabaseService::ServerDatabaseService(QString userID, ICurrencyService& currencyService,
                                             PlayerDataPushes::Rules rules, Wording wording)
    : _userID(std::move(userID)),
      _wording(wording),
      _pushes(currencyService, rules, [this] { return ReadNode(NodeOf(DataKeys::Player())); }) {}

Task<Json> ServerDatabaseService::ReadNode(QString node) {
    co_await AfterWritesOf(node);
    co_return co_await ReadNodeNow(std::move(node));
}

Task<bool> ServerDatabaseService::MigrateData() {
    try {
        const Json deviceData = co_await ReadNode(NodeOfUser(Platform::DeviceIDManager::GetDeviceID()));
        if (deviceData.is_null()) {
            Log::Warning("Old user data not found.");
        } else if (!(co_await ReadNode(NodeOf(DataKeys::Player()))).is_null()) {
            Log::Warning("The account has progress of its own; the device's data stays where it is.");
        } else {
            co_await WriteNode(NodeOfUser(_userID), deviceData);
            Log::Info("User data migrated successfully.");
        }
        co_return true;
    } catch (const Engine::Error& error) {
        Log::Error("{0}{1}", _wording.migrationFailed, error.what());
        co_return false;
    }
}

Task<bool> ServerDatabaseService::SetData(QString path, QString jsonData, int retryCount) {
    const char* tag = _wording.tag;
    const WriteLog log{
        [tag](const QString& key) { Log::Info("{0} Data set at {1}", tag, key); },
        [tag](const QString& key, const char* why) { Log::Error("{0} SetData error at {1}: {2}", tag, key, why); },
    };
    const RecordWriter::Steps steps{
        .attempt = [=, this] { return TryWrite(path, jsonData, log); },
        .onRetry = [=](int left) { Log::Warning("{0} Retrying SetData at {1} (retries left: {2})", tag, path, left); },
        .onGiveUp = [=] { Log::Warning("{0} Max retries reached at {1}, failed to set data.", tag, path); },
    };
    co_return co_await _writer.Write(path, retryCount, steps);
}

void ServerDatabaseService::RegisterConnectionHandler(std::function<void(bool)> callback) {
    _connectionCallback = std::move(callback);
}

void ServerDatabaseService::ReportConnection(bool isConnected) const {
    // A copy, since the callback may replace itself.
    if (const auto report = _connectionCallback) {
        report(isConnected);
    }
}

Engine::Future<bool> ServerDatabaseService::WriteOnce(const QString& path, const QString& json, WriteLog log) {
    return _writer.Write(path, 0, {.attempt = [=, this] { return TryWrite(path, json, log); }});
}

Task<> ServerDatabaseService::AfterWritesOf(QString node) {
    co_await _writer.AfterWrites(
        [this, node](const QString& path) { return Platform::NodesOverlap(NodeOf(path), node); });
}

Task<bool> ServerDatabaseService::TryWrite(QString path, QString json, WriteLog log) {
    const bool isPlayer = path == DataKeys::Player();
    const auto onItsWay = isPlayer ? _pushes.BeginWrite() : nullptr;
    try {
        if (isPlayer && _pushes.MustRebase()) {
            // Sent again after a failure: what another device changed meanwhile is not to be written over.
            const Json server = co_await ReadNodeNow(NodeOf(path));
            if (server.is_object()) {
                json = Engine::ToText(_pushes.Rebase(Engine::ParseJson(json), server));
            }
        }
        co_await WriteText(NodeOf(path), json);
        if (isPlayer) {
            _pushes.NoteApplied(Engine::ParseJson(json));
        }
        log.succeeded(path);
        co_return true;
    } catch (const Engine::Error& error) {
        log.failed(path, error.what());
    }
    if (isPlayer) {
        Json sent;
        try {
            sent = Engine::ParseJson(json);
        } catch (const Engine::Error&) {
            // A text that is no record was never applied.
        }
        _pushes.NoteFailed(onItsWay, sent);
    }
    co_return false;
}

std::shared_ptr<SaveData> ServerDatabaseService::ToRecord(const QString& path, const Json& json,
                                                          const RecordFactory& create, Engine::Reading reading) {
    const auto record = create();
    record->Read(json, reading);
    if (path == DataKeys::Player()) {
        _pushes.NoteRead(json);
    }
    return record;
}

std::vector<std::pair<QString, int>> ServerDatabaseService::NumberedFrom(const Json& node, int startKey) {
    std::vector<std::pair<QString, int>> children;
    for (const auto& child : node.items()) {
        const QString name = QString::fromStdString(child.key());
        if (const auto key = PlayerDataPushes::ReadInteger(name); key && *key >= startKey) {
            children.emplace_back(name, *key);
        }
    }
    return children;
}

} // namespace Data
