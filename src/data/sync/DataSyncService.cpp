/*
 * Pushes the local record of each registered key to the server, then strikes the settled keys off
 * the registry. The pushes are awaited together, and each handles its own exceptions, so one bad
 * record does not hold up the others.
 */
#include "data/sync/DataSyncService.h"

#include "data/database/DBProcessor.h"
#include "data/database/RecordStamps.h"
#include "data/sync/SyncRegistry.h"
#include "engine/async/Wait.h"

namespace Data {
namespace {

using Engine::Task;

QString StampOf(const QString& json) {
    return Engine::TextOf(Engine::ParseJson(json), "lastModified");
}

/// Whether the server holds nothing older than the local record afterwards.
Task<bool> Push(QString key) {
    const RawRead local = co_await DBProcessor::GetLocalRaw(key);
    // With no local record there is nothing to push: a read that went well settles the key, a
    // failed one keeps it registered.
    if (local.json.isEmpty()) {
        co_return local.ok;
    }
    const RawRead server = co_await DBProcessor::GetRaw(key);
    if (!server.ok) {
        co_return false;
    }
    if (!server.json.isEmpty() && IsServerNewer(StampOf(local.json), StampOf(server.json), key)) {
        co_return true;
    }
    co_return co_await DBProcessor::SetRaw(key, local.json);
}

// `settled` belongs to the caller and must outlive the task; `key` is a copy, since the coroutine
// outlives the call that starts it.
Task<> SyncKey(QString key, QStringList& settled) {
    try {
        if (co_await Push(key)) {
            settled.append(key);
        } else {
            Engine::Log::Warning("[DataSync] Failed to sync key: {0}", key);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("[DataSync] Exception syncing key {0}: {1}", key, error.what());
    }
}

} // namespace

Task<> DataSyncService::SyncDirtyKeys() {
    const QStringList keys = co_await SyncRegistry::GetAll();
    if (keys.isEmpty()) {
        co_return;
    }
    QStringList settled;
    std::vector<Task<>> pushes;
    for (const QString& key : keys) {
        pushes.push_back(SyncKey(key, settled));
    }
    co_await Engine::WhenAll(std::move(pushes));
    co_await SyncRegistry::Remove(settled);
}

} // namespace Data
