#pragma once

#include "data/records/EpisodeData.h"
#include "data/records/StoryAssetTypes.h"
#include "data/records/StoryData.h"
#include "data/records/WardrobeData.h"

#include <span>

namespace Narrex {

/// One part of the hero's look, and where the records keep it.
struct OutfitSlot {
    Data::StoryAssetTypes slot;
    /// As it stands in the names of commands, their fields and their variables.
    const char* name;

    int Data::EpisodeData::* current;
    std::vector<int> Data::EpisodeData::* available;
    /// Whether the episode lets the player change it.
    bool Data::EpisodeData::* active;
    int Data::WardrobeData::* wardrobeCurrent;
    std::vector<int> Data::WardrobeData::* wardrobeAvailable;
    void (Data::StoryData::*buy)(int);

    static std::span<const OutfitSlot> All();
    /// Null for a kind that is no part of an outfit.
    static const OutfitSlot* Find(Data::StoryAssetTypes slot);
    /// Raises an error for such a kind.
    static const OutfitSlot& Of(Data::StoryAssetTypes slot);

    /// The id of what the hero wears in the open episode.
    int& Worn() const;
    /// Makes a look available in the open episode and in the wardrobe, and puts it on in the episode.
    void Give(int id) const;
};

} // namespace Narrex
