#pragma once

#include "data/records/StoryID.h"
#include "engine/json/Record.h"

namespace Episodes {

/// How the loading screen is dressed for a story. Pictures are shipped asset paths.
struct LoadCover {
    Data::StoryID storyID = Data::StoryID::None;
    /// Localisation keys.
    std::vector<QString> loadingTips;
    QString loadingScreenCover;
    /// Kept for authors; the bar is drawn by its template.
    QString loadingBarEmpty;
    QString loadingBarFull;
    RECORD_FIELDS(storyID, loadingTips, loadingScreenCover, loadingBarEmpty, loadingBarFull)
};

/// The covers of content/menu/load_covers.json.
class LoadCovers {
public:
    LoadCovers();

    const std::vector<LoadCover>& GetAllCovers() const { return covers; }

private:
    std::vector<LoadCover> covers;
};

} // namespace Episodes
