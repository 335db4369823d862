/*
 * Waits for the flowchart to halt, then shows a modal that names the place of the halt and offers
 * one button to the main menu. The subscription is made in OnCreated and passes the block and
 * command on to Tell.
 */
#include "story/hud/ContentErrorNotice.h"

#include "engine/localization/Localization.h"
#include "story/assets/StoryDB.h"
#include "story/engine/Flowchart.h"
#include "story/hud/Doors.h"
#include "ui/modal/ModalManager.h"

namespace Narrex {

ContentErrorNotice::ContentErrorNotice(Flowchart& flowchart, ISceneDoors* doors, const StoryDB& storyDB)
    : SceneObject("ContentErrorNotice"), _flowchart(flowchart), _doors(doors), _storyDB(storyDB) {}

// The command may be null; the text then gets item 0 and an empty command name.
QString ContentErrorNotice::Place(const Flowchart& flowchart, const Block& block, const Command* command) {
    return Engine::Localization::Translate("Story.Stopped.Place", flowchart.Name(), block.BlockName,
                                           command ? command->ItemId : 0, command ? command->Info.CommandName : "");
}

void ContentErrorNotice::OnCreated() {
    _flowchart.OnHalted.Subscribe(*this, [this](const Block& block, const Command* command) { Tell(block, command); });
}

void ContentErrorNotice::Tell(const Block& block, const Command* command) {
    const Data::StoryID story = _storyDB.storyID;
    const auto leave = [this, story] {
        // Runs with or without doors, so music stops and data is saved even when no menu can be
        // opened.
        PrepareToLeave(story);
        if (_doors) {
            _doors->OpenMainMenu(story);
        }
    };
    Ui::ModalManager::Show(
        Ui::ModalManager::DefaultIdentifier,
        {.Title = "Story.Stopped.Title", .Body = "Story.Stopped", .Error = Place(_flowchart, block, command)},
        {{"Ending.ToMenu", Bound(leave)}});
}

} // namespace Narrex
