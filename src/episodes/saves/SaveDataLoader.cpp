/*
 * Reads the story, the wardrobe and the requested episodes of the active slot. All reads are
 * started before the first is awaited, so they need not wait for one another. The results are then
 * collected in turn, and the first missing one ends the whole load with UnreadableSaves.
 */
#include "episodes/saves/SaveDataLoader.h"

#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/records/EpisodeData.h"
#include "data/records/Player.h"
#include "data/records/StoryData.h"
#include "data/records/WardrobeData.h"
#include "episodes/saves/UnreadableSaves.h"

namespace Episodes {
namespace {

using namespace Data;

template <class Record>
Engine::Future<std::shared_ptr<Record>> StartReading(Engine::Owner& reads, const QString& key) {
    return reads.Start(DBProcessor::GetOrCreateData<Record>(key));
}

// Turns a null record into an exception that names the record's type, so callers of LoadAsync get
// no null pointers.
template <class Record>
std::shared_ptr<Record> Required(std::shared_ptr<Record> record, int deviceReadFailures) {
    if (!record) {
        throw UnreadableSaves(Record::Name, deviceReadFailures);
    }
    return record;
}

// Copies the variables to lastVariables and keeps them, then clears the position, forks,
// characters, sounds and background that belonged to the finished episode.
void ApplyPreviousEpisodeTemplate(EpisodeData& episode) {
    episode.lastVariables = episode.variables;
    episode.episodeFork.Forks.clear();
    episode.characterDatas.clear();
    episode.savedBlock.clear();
    episode.savedCommand = 0;
    episode.musicID.clear();
    episode.soundID.clear();
    episode.BackgroundID.clear();
}

} // namespace

Engine::Task<SaveDataLoadResult>
SaveDataLoader::LoadAsync(StoryID storyId, int seasonId, std::vector<int> episodeIndexes, bool usePreviousAsTemplate) {
    const int slot = Player::GetActiveSlotIndex(storyId);
    // Must be taken before the first read starts. If it is 2 here and the count is 3 when a record
    // turns out missing, the error blames the device.
    const int refusedBefore = LocalFileHelper::DeviceReadFailures();
    Engine::Owner reads;
    const auto story = StartReading<StoryData>(reads, DataKeys::Story(storyId));
    const auto wardrobe = StartReading<WardrobeData>(reads, DataKeys::Wardrobe(storyId));
    std::map<int, Engine::Future<std::shared_ptr<EpisodeData>>> episodes;
    for (const int index : episodeIndexes) {
        episodes[index] = StartReading<EpisodeData>(reads, DataKeys::Episode(storyId, slot, seasonId, index));
    }

    SaveDataLoadResult result;
    result.StoryData = Required(co_await story, refusedBefore);
    result.WardrobeData = Required(co_await wardrobe, refusedBefore);
    for (const auto& [index, episode] : episodes) {
        result.Episodes[index] = Required(co_await episode, refusedBefore);
    }
    // The template applies to a single index only; with two or more the flag has no effect. The
    // size check also ensures that begin() has an entry.
    if (usePreviousAsTemplate && episodeIndexes.size() == 1) {
        ApplyPreviousEpisodeTemplate(*result.Episodes.begin()->second);
    }
    co_return result;
}

} // namespace Episodes
