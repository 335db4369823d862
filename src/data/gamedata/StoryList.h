#pragma once

#include "data/records/StoryID.h"
#include "data/records/StorySticker.h"
#include "engine/core/Lists.h"
#include "engine/json/RecordFields.h"

#include <QString>

#include <vector>

namespace Data {

enum class StoryType : int { Story, Special, Feature };

constexpr auto EnumNames(StoryType) {
    return std::array{"Story", "Special", "Feature"};
}

struct Season {
    /// How many of its episodes can be played.
    int EpisodesInRelease = 0;
    /// How many it will have.
    int MaxEpisod = 0;
    RECORD_FIELDS(EpisodesInRelease, MaxEpisod)
};

struct Story {
    StoryID Id = StoryID::None;
    StoryType Type = StoryType::Story;
    QString LimitedTime;
    /// The end of the localisation key "Update.…".
    QString Update;
    StorySticker Sticker = StorySticker::Continue;
    /// Worked out on the device from the player's progress.
    StorySticker LocalSticker = StorySticker::Continue;
    std::vector<Season> Seasons;
    RECORD_FIELDS(Id, Type, LimitedTime, Update, Sticker, LocalSticker, Seasons)

    /// A slot's progress may be past the last season, and a season that is not listed has no episodes.
    Season SeasonAt(int index) const { return index >= 0 && index < std::ssize(Seasons) ? Seasons[index] : Season{}; }
};

/// The catalogue document.
struct StoryDto {
    std::vector<Story> Stories;
    RECORD_FIELDS(Stories)
};

/// The stories on offer; empty until the login has loaded them.
struct StoryList {
    std::vector<Story> Stories;

    void SetData(StoryDto storyList) { Stories = std::move(storyList.Stories); }
    /// Null for a story that is not on offer.
    Story* GetStoryById(StoryID id) { return Engine::FindBy(Stories, &Story::Id, id); }
    const Story* GetStoryById(StoryID id) const { return Engine::FindBy(Stories, &Story::Id, id); }
    /// For a story that is not on offer, one without seasons.
    Story StoryOrEmpty(StoryID id) const { return GetStoryById(id) ? *GetStoryById(id) : Story{.Id = id}; }
};

} // namespace Data
