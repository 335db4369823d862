/*
 * Grows the nested season and episode lists on demand; a later growth may move the records, so use
 * the returned reference before asking for another episode.
 */
#include "data/records/ChoiceHistory.h"

#include "engine/core/Text.h"

namespace Data {
namespace {

template <class T>
T& GrowTo(std::vector<T>& list, int index) {
    // Never shrinks the list: with 2 entries, index 4 gives 5 and index 0 leaves 2.
    list.resize(std::max<std::size_t>(list.size(), index + 1UL));
    return list[index];
}

} // namespace

EpisodeForks& StoryDataSlot::Episode(int seasonIndex, int episodeIndex) {
    if (seasonIndex < 0 || episodeIndex < 0) {
        throw Engine::Error("There is no episode {0} of season {1}.", episodeIndex, seasonIndex);
    }
    return GrowTo(GrowTo(SeasonForks, seasonIndex).EpisodesForks, episodeIndex);
}

} // namespace Data
