#include "episodes/EpisodeFormat.h"

#include "episodes/endings/EndingCommands.h"
#include "episodes/lifecycle/OpeningCommands.h"
#include "episodes/lifecycle/StartOrLoad.h"
#include "story/format/StoryFormat.h"

namespace Episodes {

void AddEpisodeFormat(Narrex::StoryFormat& format) {
    format.AddCommand<StartOrLoad>("Episode", "StartOrLoad", "Starts the episode, or resumes it at its save point.");
    format.AddCommand<DiscardEnergyCommand>("Episode", "DiscardEnergyCommand", "Opens the episode for one energy.");
    format.AddCommand<OpenEpisodeCommand>("Episode", "OpenEpisodeCommand", "Opens a special issue, for free.");
    format.AddCommand<FinalEpisode>("Episode", "FinalEpisode", "Ends the episode; the next one follows.");
    format.AddCommand<FinalSeason>("Episode", "FinalSeason", "Ends the season; the next one follows.");
    format.AddCommand<FinalStory>("Episode", "FinalStory", "Ends the story.");
    format.AddCommand<FakeFinalStory>("Episode", "FakeFinalStory", "Ends the story for now.");
    format.AddCommand<FinalSpecial>("Episode", "FinalSpecial", "Ends a special issue.");
}

} // namespace Episodes
