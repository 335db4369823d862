/*
 * Fills a StoryFormat with the sections for the database and the objects, then with single
 * commands, then with whole tables of commands that other functions add to the same format.
 */
#include "story/format/StageFormat.h"

#include "story/assets/StoryCatalogue.h"
#include "story/dialog/Say.h"
#include "story/format/StoryFormat.h"
#include "story/input/ClickReminderCommand.h"
#include "story/minigames/MiniGameCommands.h"
#include "story/notices/NotificationCommand.h"

namespace Narrex {

void AddStageFormat(StoryFormat& format) {
    format.AddStorySection<StoryCatalogue>("database", "The story's looks, things, stats, sounds and scenery.");
    format.AddStorySection<StoryObjects>("objects", "Objects that every episode's scene has.");
    // Shares the name "objects" with the story's section but has a type of its own. StoryContext
    // finds sections by type, so an episode's objects do not take the place of the story's.
    format.AddEpisodeSection<EpisodeObjects>("objects", "Objects of this episode's scene alone.");

    format.AddCommand<Say>("Narrative", "Say", "Shows a line of dialogue or narration.");
    format.AddCommand<NotificationCommand>("Notification", "NotificationCommand", "Shows a short notice.");
    format.AddCommand<ClickReminderCommand>("Flow", "ClickReminderCommand", "Waits, asks for a tap, and waits for it.");
    AddChoiceCommands(format);
    AddSceneryCommands(format);
    AddCameraCommands(format);
    AddAudioCommands(format);
    AddTitleCommands(format);
    AddMiniGameCommands(format);
}

} // namespace Narrex
