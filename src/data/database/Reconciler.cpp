/*
 * Reads a record from the server and settles it against the local copy, which may be absent. A
 * strictly newer local record wins; otherwise the server's record is written over the local one.
 * GetData always compares and registers the path for sync when the local record wins, while
 * GetOrCreateData compares only paths that are already registered.
 */
#include "data/database/Reconciler.h"

#include "data/database/RecordStamps.h"
#include "data/sync/SyncRegistry.h"

namespace Data {

using Engine::Task;

Task<SourcedRead<SaveData>> Reconciler::GetData(QString path, RecordFactory createDefaultData) const {
    const auto [record, ok] = co_await server->GetData(path, createDefaultData);
    if (!ok || !record) {
        // A failed read keeps ok = false, while a server without the record gives ok = true and a
        // null record. Neither touches the local copy.
        co_return {.ok = ok};
    }
    if (local) {
        if (const auto newer = co_await FindNewerLocal(path, createDefaultData, record)) {
            // The game goes on with the local record, so it is pushed with the next sync: until then, another
            // device would be given the older one.
            co_await SyncRegistry::Register({path});
            co_return {newer, true, DataSource::Local};
        }
        co_await CopyToLocal(path, *record);
    }
    co_return {record, true, DataSource::Server};
}

Task<std::shared_ptr<SaveData>> Reconciler::GetOrCreateData(QString path, RecordFactory createDefaultData) const {
    const auto record = co_await server->GetOrCreateData(path, createDefaultData, RetryCount);
    if (record && local) {
        if (co_await SyncRegistry::Contains(path)) {
            if (const auto newer = co_await FindNewerLocal(path, createDefaultData, record)) {
                co_return newer;
            }
        }
        co_await CopyToLocal(path, *record);
    }
    co_return record;
}

Task<std::shared_ptr<SaveData>> Reconciler::FindNewerLocal(QString path, RecordFactory createDefaultData,
                                                           std::shared_ptr<SaveData> serverRecord) const {
    const auto [record, ok] = co_await local->GetData(path, createDefaultData);
    // Equal stamps give null here, because IsServerNewer counts a tie for the server.
    co_return ok&& record && !IsServerNewer(*record, *serverRecord) ? record : nullptr;
}

Task<bool> Reconciler::CopyToLocal(const QString& path, const SaveData& record) const {
    return local->SetData(path, Engine::ToText(record.ToJson()), RetryCount);
}

} // namespace Data
