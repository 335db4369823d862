#include "story/hud/MenuBar.h"

#include "data/records/Player.h"
#include "story/assets/StoryDB.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"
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

// A door makes the loading screen and starts the change of scene in one step, so the records are written before it
// opens, while the story is still as the reader left it.
void MenuBar::PrepareToLeave() {
    Close();
    MusicManager& music = NarrexManager::Instance()->GetMusicManager();
    music.StopMusic();
    music.StopAmbiance();
    Data::Player::SaveData(_storyDB.storyID);
}

} // namespace Narrex
