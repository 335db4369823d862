#pragma once

#include "data/database/DBProcessor.h"

namespace Data {

/// The reads that weigh a server's record against the local copy. It keeps to the back-ends it was made with, so a
/// read that is under way during an account switch never mixes two users.
struct Reconciler {
    static constexpr int RetryCount = 3;

    std::shared_ptr<IDatabaseService> server;
    /// Null while the local copy is off.
    std::shared_ptr<IDatabaseService> local;

    Engine::Task<SourcedRead<SaveData>> GetData(QString path, RecordFactory createDefaultData) const;
    Engine::Task<std::shared_ptr<SaveData>> GetOrCreateData(QString path, RecordFactory createDefaultData) const;

private:
    /// The local record when it is strictly newer than the server's.
    Engine::Task<std::shared_ptr<SaveData>> FindNewerLocal(QString path, RecordFactory createDefaultData,
                                                           std::shared_ptr<SaveData> serverRecord) const;
    Engine::Task<bool> CopyToLocal(const QString& path, const SaveData& record) const;
};

} // namespace Data
