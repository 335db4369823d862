/*
 * Joins the shared wardrobe screen to the creation screen's choices, with the background taken
 * from the story's WardrobeDecor.
 */
#include "characters/wardrobe/CharacterUI.h"

#include "characters/wardrobe/WardrobeDecor.h"
#include "story/assets/StoryDB.h"
#include "story/camera/ScreenCommand.h"
#include "story/engine/Flowchart.h"

namespace Characters {

CharacterUI::CharacterUI(Narrex::Block* targetBlock, Narrex::StoryDB& storyDB, Narrex::Flowchart& flowchart)
    : UIHandler(storyDB, flowchart.Story.Get<WardrobeDecor>().background),
      _targetBlock(targetBlock),
      _characterLogic(storyDB) {}

// Closing is passed as an action for ReturnToStory to run, along with the target block.
void CharacterUI::Return() {
    Narrex::ReturnToStory(*this, [this] { Close(); }, _targetBlock);
}

} // namespace Characters
