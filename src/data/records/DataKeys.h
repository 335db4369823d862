#pragma once

#include "data/records/StoryID.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"

/// The keys under which the records are stored. Slots, seasons and episodes count from 0.
namespace Data::DataKeys {

inline QString Player() {
    return "PlayerData";
}

inline QString Story(StoryID story) {
    return "StoryData/" + Engine::NameOf(story);
}

inline QString Wardrobe(StoryID story) {
    return "WardrobeData/" + Engine::NameOf(story);
}

inline QString Episode(StoryID story, int slot, int season, int episode) {
    return Engine::Format("EpisodeData/{0}/{1}/{2}/{3}", Engine::NameOf(story), slot, season, episode);
}

} // namespace Data::DataKeys
