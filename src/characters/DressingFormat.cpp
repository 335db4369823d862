/*
 * Registers with a story format what dressing needs: the "wardrobe" section, the outfit, drawer
 * and name commands, and the two commands that open screens.
 */
#include "characters/DressingFormat.h"

#include "characters/carousel/ChoiceMenuCommand.h"
#include "characters/naming/NameCommands.h"
#include "characters/outfit/DrawerCommands.h"
#include "characters/outfit/OutfitCommands.h"
#include "characters/wardrobe/ShowWardrobe.h"
#include "characters/wardrobe/WardrobeDecor.h"
#include "story/format/StoryFormat.h"

namespace Characters {

void AddDressingFormat(Narrex::StoryFormat& format) {
    format.AddStorySection<WardrobeDecor>("wardrobe", "The room in which the hero is dressed.");
    AddOutfitCommands(format);
    AddDrawerCommands(format);
    AddNameCommands(format);
    format.AddCommand<ShowWardrobe>("Custom", "ShowWardrobe", "Lets the player create the hero, then starts a block.");
    // The command's fields are not listed here, since its own Describe gives them, so a new field
    // needs no change in this function.
    format.AddCommand<ChoiceMenuCommand>("Custom", "ChoiceMenuCommand",
                                         "Ends this block with a carousel of looks, things or rooms to choose from.");
}

} // namespace Characters
