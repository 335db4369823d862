#pragma once

#include "data/gamedata/StoryList.h"

namespace Episodes {

class CoversStorage;

/// Puts the catalogue's stories in the order of the main menu, and works out the sticker each one shows.
class CoverSorter {
public:
    /// Entries of the catalogue itself.
    using Stories = std::vector<const Data::Story*>;

    explicit CoverSorter(Data::StoryList& storyListManager) : _storyListManager(storyListManager) {}

    Stories SortStories(const CoversStorage& covers);
    /// Sorts again, with the covers of the last SortStories.
    Stories Sort();

    static void MoveCurrentStoryToFirst(Stories& stories, Data::StoryID storyId);

private:
    Data::StoryList& _storyListManager;
    const CoversStorage* _covers = nullptr;
};

} // namespace Episodes
