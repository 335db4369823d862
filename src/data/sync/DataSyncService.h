#pragma once

#include "engine/async/Task.h"

namespace Data {

/// Brings the records that were written offline to the server.
class DataSyncService {
public:
    /// To be run after every successful online read of the player's record. A key stays registered when its push
    /// fails, and is dropped without a push when the server's record is at least as new.
    static Engine::Task<> SyncDirtyKeys();
};

} // namespace Data
