#pragma once

#include "engine/async/Task.h"

namespace Episodes {

/// Points the content system at where the stories come from.
class IContentService {
public:
    virtual ~IContentService() = default;
    virtual Engine::Task<bool> InitializeAsync() = 0;
    /// Makes the story's scenes known to the content system. Fails when its catalogue cannot be loaded.
    virtual Engine::Task<> LoadExtraCatalogAsync(QString storyID) = 0;
};

} // namespace Episodes
