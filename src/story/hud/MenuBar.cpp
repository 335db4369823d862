#include "story/hud/MenuBar.h"

#include "story/assets/StoryDB.h"
#include "story/hud/Doors.h"

namespace Narrex {

void MenuBar::OpenMainMenu() {
    PrepareToLeave();
    _doors->OpenMainMenu(_storyDB.storyID);
}

void MenuBar::OpenSettings() {
    Close();
    _settings->OpenSettings();
}

void MenuBar::OpenWardrobe() {
    PrepareToLeave();
    _doors->OpenWardrobe(_storyDB.storyID);
}

void MenuBar::PrepareToLeave() {
    Close();
    Narrex::PrepareToLeave(_storyDB.storyID);
}

} // namespace Narrex
