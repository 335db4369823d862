#pragma once

#include "data/records/SerializedVariable.h"
#include "data/records/StoryID.h"
#include "data/records/StorySticker.h"

namespace Data {

/// The progress that one save slot holds.
struct StoryInfo {
    StoryID storyID = StoryID::None;
    StorySticker stiker = StorySticker::None;
    /// The current episode was entered and paid for, so that reopening it costs nothing.
    bool currentEpisodeOpening = false;
    int currentSeason = 0;
    /// The episode within the season, from 0.
    int seasonProgress = 0;
    SerializedVariable::List variables;
    RECORD_FIELDS(storyID, stiker, currentEpisodeOpening, currentSeason, seasonProgress, variables)

    void AddCurrentSeason() { ++currentSeason; }
    void AddSeasonProgress() { ++seasonProgress; }
    void UpdateVariableValue(const QString& variableName, const QString& value, const QString& type) {
        SerializedVariable::SetValue(variableName, value, type, &variables);
    }
};

} // namespace Data
