#pragma once

#include "engine/core/Lists.h"
#include "engine/json/RecordFields.h"

#include <QString>

#include <utility>
#include <vector>

namespace Data {

struct Fork {
    QString Id;
    RECORD_FIELDS(Id)
};

/// The choices taken in one episode: names of target blocks and keys of choices.
struct EpisodeForks {
    std::vector<QString> Forks;
    RECORD_FIELDS(Forks)

    bool HasFork(const QString& forkId) const { return Engine::Contains(Forks, forkId); }
};

struct SeasonForks {
    std::vector<EpisodeForks> EpisodesForks;
    RECORD_FIELDS(EpisodesForks)

    bool HasFork(int episodeIndex, const QString& forkId) const {
        return episodeIndex >= 0 && episodeIndex < std::ssize(EpisodesForks) &&
               EpisodesForks[episodeIndex].HasFork(forkId);
    }
};

/// The choices taken in one save slot.
struct StoryDataSlot {
    int slotIndex = 0;
    std::vector<Data::SeasonForks> SeasonForks;
    RECORD_FIELDS(slotIndex, SeasonForks)

    bool HasFork(int seasonIndex, int episodeIndex, const QString& forkId) const {
        return seasonIndex >= 0 && seasonIndex < std::ssize(SeasonForks) &&
               SeasonForks[seasonIndex].HasFork(episodeIndex, forkId);
    }

    /// That episode's choices; the history grows to reach it.
    EpisodeForks& Episode(int seasonIndex, int episodeIndex);
};

} // namespace Data
