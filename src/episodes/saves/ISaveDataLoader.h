#pragma once

#include "data/records/StoryID.h"
#include "engine/async/Task.h"

#include <map>

namespace Data {
struct EpisodeData;
struct StoryData;
struct WardrobeData;
} // namespace Data

namespace Episodes {

struct SaveDataLoadResult {
    std::shared_ptr<Data::StoryData> StoryData;
    std::shared_ptr<Data::WardrobeData> WardrobeData;
    /// By episode index.
    std::map<int, std::shared_ptr<Data::EpisodeData>> Episodes;
};

/// Reads a story's records of the active save slot.
class ISaveDataLoader {
public:
    virtual ~ISaveDataLoader() = default;

    /// A record that was never stored comes back new; one that cannot be read fails the whole call.
    /// With `usePreviousAsTemplate`, a lone episode record is turned into the start of the episode after it.
    virtual Engine::Task<SaveDataLoadResult> LoadAsync(Data::StoryID storyId, int seasonId,
                                                       std::vector<int> episodeIndexes, bool usePreviousAsTemplate) = 0;
};

} // namespace Episodes
