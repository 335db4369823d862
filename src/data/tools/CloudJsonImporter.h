#pragma once

#include "data/database/IDatabaseService.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Data {

struct ImportedSaveData {
    QString Path;
    Engine::Json Data;
};

/// Holds the state of an import of saved records.
class CloudJsonImporter : public Engine::SceneObject {
public:
    /// Shared by all importers.
    static std::vector<ImportedSaveData>& ImportedData() { return Engine::AppState<std::vector<ImportedSaveData>>(); }

    bool importStarted = false;
    QString currentUID;
    std::shared_ptr<IDatabaseService> databaseService;
};

} // namespace Data
