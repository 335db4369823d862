#pragma once

#include "data/records/StorySticker.h"

#include <QString>

#include <optional>

namespace Data {
struct Story;
struct StoryInfo;
} // namespace Data

namespace Shell {

enum class TypesStatesStory {
    DevelopmentStory,
    DevelopmentEpisode,
    Continue,
    New,
    Completed,
    DevelopmentSpecialIssue,
    SpecialIssue,
    None,
    ContinueSpecialIssue,
    FakeCompleted
};

/// What a story's poster or preview shows, and which of its buttons work.
struct StoryState {
    bool showsEpisode = false;
    QString buttonTextKey;
    /// In place of the genre.
    bool showsStats = false;
    bool play = false;
    bool restartAndWardrobe = false;
    bool info = false;
    bool slots = false;
};

namespace StoryStage {

/// `episodes` are those released in the current season, and `progress` is the current one, from 0.
TypesStatesStory GetStoryStage(Data::StorySticker sticker, int episodes, int progress);

/// Nothing for a story that has nothing to tell. A poster's Play only opens the preview, so it works more often.
std::optional<StoryState> ApplyStoryState(bool preview, const Data::Story& story, const Data::StoryInfo& save);

/// The localisation key of the badge on the story's poster.
QString StickerKey(const Data::Story& story, const Data::StoryInfo& save);

} // namespace StoryStage
} // namespace Shell
