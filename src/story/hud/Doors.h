#pragma once

#include "data/records/StoryID.h"

namespace Narrex {

/// The ways out of a story scene. Each puts the loading overlay up.
class ISceneDoors {
public:
    virtual ~ISceneDoors() = default;
    virtual void OpenMainMenu(Data::StoryID story) = 0;
    /// The wardrobe leads back to the scene that is active now.
    virtual void OpenWardrobe(Data::StoryID story) = 0;
    /// To WardrobeSettings' BackScene.
    virtual void LeaveWardrobe() = 0;
};

/// Ends the story's music and saves the reader's place, before a door out of the story is opened.
void PrepareToLeave(Data::StoryID story);

/// Opens the settings screen over the story.
class ISettingsDoor {
public:
    virtual ~ISettingsDoor() = default;
    virtual void OpenSettings() = 0;
};

} // namespace Narrex
