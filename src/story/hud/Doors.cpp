/*
 * Silences music and ambiance and then saves the player's data for the story that is being left.
 */
#include "story/hud/Doors.h"

#include "data/records/Player.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"

namespace Narrex {

void PrepareToLeave(Data::StoryID story) {
    MusicManager& music = NarrexManager::Instance()->GetMusicManager();
    music.StopMusic();
    music.StopAmbiance();
    Data::Player::SaveData(story);
}

} // namespace Narrex
