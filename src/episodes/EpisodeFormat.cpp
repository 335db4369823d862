/*
 * Registers the commands that start, resume, open and end episodes with the given story format, in
 * one pass and without keeping any state. The order of the calls carries no dependency between
 * them.
 */
#include "episodes/EpisodeFormat.h"

#include "episodes/endings/EndingCommands.h"
#include "episodes/lifecycle/OpeningCommands.h"
#include "episodes/lifecycle/StartOrLoad.h"
#include "story/format/StoryFormat.h"

namespace Episodes {

void AddEpisodeFormat(Narrex::StoryFormat& format) {
    // In each call the second string repeats the name of the command's type. Renaming a type does
    // not change its string, so the two have to be kept in step by hand.
    format.AddCommand<StartOrLoad>("Load Game", "StartOrLoad", "Starts the episode, or resumes it at its save point.");
    format.AddCommand<DiscardEnergyCommand>("Player", "DiscardEnergyCommand", "Opens the episode for one energy.");
    format.AddCommand<OpenEpisodeCommand>("Player", "OpenEpisodeCommand", "Opens a special issue, for free.");
    format.AddCommand<FinalEpisode>("Load Game", "FinalEpisode", "Ends the episode; the next one follows.");
    format.AddCommand<FinalSeason>("Load Game", "FinalSeason", "Ends the season; the next one follows.");
    format.AddCommand<FinalStory>("Load Game", "FinalStory", "Ends the story.");
    format.AddCommand<FakeFinalStory>("Load Game", "FakeFinalStory", "Ends the story for now.");
    format.AddCommand<FinalSpecial>("Load Game", "FinalSpecial", "Ends a special issue.");
}

} // namespace Episodes
