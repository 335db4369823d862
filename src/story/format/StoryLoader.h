#pragma once

#include "story/format/StoryFormat.h"

namespace Narrex {

/// Reads story.json into the sections of `story`.
void ReadStory(const Engine::Json& json, const QString& file, const StoryFormat& format, StoryContext& story,
               Findings& findings);

/// Fills a new flowchart from an episode's file. What cannot be read is left out and noted in `findings`.
void ReadEpisode(const Engine::Json& json, const QString& file, const StoryFormat& format, const StoryContext& story,
                 Flowchart& flowchart, Findings& findings);

/// For the game, which plays as much of a story as it can: these log the problems that they meet, and raise an error
/// only for a file that is missing or is no JSON.
StoryContext LoadStory(Engine::AssetSet assets, const StoryFormat& format);
/// The episode is the asset that has the flowchart's name, such as "AB_1_1".
void LoadEpisode(Flowchart& flowchart, const StoryContext& story, const StoryFormat& format);

} // namespace Narrex
