/*
 * Moves the buttons' target as the carousel turns: an accepted index updates the index and the
 * cached cover together and then tells QML, and the wardrobe opens for the story of that cover.
 */
#include "shell/library/SwipeStoryPreview.h"

#include "engine/scene/SceneManager.h"
#include "episodes/loading/EpisodeLoader.h"
#include "shell/library/SwipePosterData.h"

namespace Shell {

void SwipeStoryPreview::GetPosterIndex(int index) {
    // The range is checked before the slot is read, and a slot without a summary is refused
    // because Current() is dereferenced just below.
    if (index != _currentIndex && index >= 0 && index < std::ssize(swipes) && swipes[index]->Summary()) {
        _currentIndex = index;
        _currentCover = &Current()->GetCover();
        Q_EMIT currentChanged();
    }
}

void SwipeStoryPreview::OpenWardrobe() {
    _loader.LoadWardrobe(_currentCover->storyID, Engine::SceneManager::Current().ActiveName());
}

QVariantList SwipeStoryPreview::Posters() const {
    QVariantList posters;
    for (const SwipePosterData* swipe : swipes) {
        if (StorySummary* summary = swipe->Summary()) {
            posters += QVariant::fromValue(summary);
        }
    }
    return posters;
}

StorySummary* SwipeStoryPreview::Current() const {
    return swipes.at(_currentIndex)->Summary();
}

} // namespace Shell
