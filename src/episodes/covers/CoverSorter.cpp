/*
 * Builds the menu's order in two stages: a pass over the catalogue refreshes the local sticker of
 * each story and picks out the special, current, feature and ranked ones, then the result is put
 * together from those. It holds pointers to the catalogue's own entries, so it is usable only
 * while they stay in place. Until SortStories has supplied covers, Sort returns an empty list.
 */
#include "episodes/covers/CoverSorter.h"

#include "data/records/Player.h"
#include "data/records/PlayerData.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "episodes/covers/CoversStorage.h"

#include <map>

namespace Episodes {
namespace {

using namespace Data;

constexpr std::ptrdiff_t FeaturePosition = 6;

// A lower rank comes earlier: SpecialIssue gives 0, New 2 and Completed 8. A sticker that is not
// in the array gets 9, its size, and so sorts last.
std::ptrdiff_t RankOf(StorySticker sticker) {
    using enum StorySticker;
    constexpr std::array order{SpecialIssue, ContinueSpecialIssue, New,      Recommended, Continue, FakeCompleted,
                               None,         Development,          Completed};
    return std::ranges::find(order, sticker) - order.begin();
}

} // namespace

CoverSorter::Stories CoverSorter::SortStories(const CoversStorage& covers) {
    _covers = &covers;
    return Sort();
}

CoverSorter::Stories CoverSorter::Sort() {
    const StoryID currentId = Player::PlayerData().currentStory;
    const Story* special = nullptr;
    const Story* current = nullptr;
    const Story* feature = nullptr;
    // Stories of equal rank keep the order in which they were inserted, which is that of the
    // catalogue.
    std::multimap<std::ptrdiff_t, const Story*> ranked;

    for (Story& story : _storyListManager.Stories) {
        const StorySticker earned = Player::GetStoryInfo(story.Id).stiker;
        // An earned sticker replaces the catalogue's only for ordinary stories. This runs before
        // the cover check, so stories that are left out of the menu are updated too.
        story.LocalSticker = earned != StorySticker::None && story.Type == StoryType::Story ? earned : story.Sticker;
        if (!_covers || !_covers->GetCover(story.Id)) {
            continue;
        }
        if (!current && story.Id == currentId) {
            current = &story;
        }
        // Only the first special and the first feature with a cover are taken. Later ones match no
        // branch and are left out, unless they are the current story.
        if (!special && story.Type == StoryType::Special) {
            special = &story;
        } else if (!feature && story.Type == StoryType::Feature) {
            feature = &story;
        } else if (story.Type == StoryType::Story && story.Id != currentId) {
            ranked.emplace(RankOf(story.LocalSticker), &story);
        }
    }

    Stories sorted;
    for (const Story* leading : {special, current}) {
        if (leading) {
            // The current story can also be the special one, and must then be listed once.
            Engine::AddOnce(sorted, leading);
        }
    }
    for (const auto& [rank, story] : ranked) {
        sorted.push_back(story);
    }
    // The feature fills in only when there is no special. Among ten stories it lands at index 6;
    // with four, the smaller bound puts it at the end.
    if (!special && feature && feature != current) {
        sorted.insert(sorted.begin() + std::min(FeaturePosition, std::ssize(sorted)), feature);
    }
    return sorted;
}

void CoverSorter::MoveCurrentStoryToFirst(Stories& stories, StoryID storyId) {
    const auto found = std::ranges::find(stories, storyId, &Story::Id);
    if (found == stories.end()) {
        Engine::Log::Warning("Story with ID {0} not found.", Engine::NameOf(storyId));
        return;
    }
    // Only the part up to the found story is rotated, so the others keep their order: A B C D with
    // C chosen becomes C A B D.
    std::rotate(stories.begin(), found, found + 1);
}

} // namespace Episodes
