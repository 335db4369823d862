#pragma once

#include "episodes/covers/Cover.h"

namespace Episodes {

/// The covers of content/menu/covers.json.
class CoversStorage {
public:
    CoversStorage();
    explicit CoversStorage(std::vector<Cover> covers) : covers(std::move(covers)) {}

    /// Null for a story without a cover.
    const Cover* GetCover(Data::StoryID id) const;
    const std::vector<Cover>& GetCovers() const { return covers; }

private:
    std::vector<Cover> covers;
};

} // namespace Episodes
