/*
 * Turns the sorted stories into posters. The row fills slots its caller made, while the grid
 * creates a poster per regular story. The cover is dereferenced at once, so each story shown needs
 * one.
 */
#pragma once

#include "episodes/covers/CoverSorter.h"
#include "episodes/covers/CoversStorage.h"
#include "shell/library/PosterData.h"
#include "shell/library/SwipePosterData.h"

namespace Shell {

/// Fills the swipe row with the first stories, of whatever type.
class CoverHorizontalDisplay {
public:
    static constexpr std::size_t MaxHorizontalCovers = 7;

    void ShowHorizontalCovers(const Episodes::CoverSorter::Stories& stories, const Episodes::CoversStorage& covers,
                              const std::vector<SwipePosterData*>& swipes) const {
        // The smallest of the three bounds wins: 5 stories with 7 slots fill slots 0 to 4 and
        // leave two untouched.
        for (std::size_t slot = 0; slot < std::min({MaxHorizontalCovers, stories.size(), swipes.size()}); ++slot) {
            swipes[slot]->SetPoster(*covers.GetCover(stories[slot]->Id), *stories[slot]);
        }
    }
};

/// Fills the grid with every regular story.
class CoverVerticalDisplay {
public:
    explicit CoverVerticalDisplay(PosterData::Factory& posterFactory) : _posterFactory(posterFactory) {}

    void ShowVerticalCovers(const Episodes::CoverSorter::Stories& stories, const Episodes::CoversStorage& covers,
                            QQuickItem& postersContainer) const {
        for (const Data::Story* story : stories) {
            // Special and feature stories can thus appear in the row but not here.
            if (story->Type == Data::StoryType::Story) {
                _posterFactory.Create(*covers.GetCover(story->Id), *story, &postersContainer);
            }
        }
    }

private:
    PosterData::Factory& _posterFactory;
};

} // namespace Shell
