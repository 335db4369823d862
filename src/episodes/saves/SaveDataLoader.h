/*
 * Implements the load on top of DBProcessor; a result is returned only when every record was read.
 */
#pragma once

#include "episodes/saves/ISaveDataLoader.h"

namespace Episodes {

class SaveDataLoader final : public ISaveDataLoader {
public:
    Engine::Task<SaveDataLoadResult> LoadAsync(Data::StoryID storyId, int seasonId, std::vector<int> episodeIndexes,
                                               bool usePreviousAsTemplate) override;
};

} // namespace Episodes
