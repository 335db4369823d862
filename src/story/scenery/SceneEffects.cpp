/*
 * Looks up background and music ids in the StoryDB and applies what it finds; an unknown id is
 * logged and changes neither the scene nor the episode.
 */
#include "story/scenery/SceneEffects.h"

#include "data/records/Player.h"
#include "story/assets/StoryDB.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"
#include "story/scenery/Background.h"

namespace Narrex {
namespace {

constexpr double MusicFadeSeconds = 1;

} // namespace

void SceneEffects::SetBackground(const QString& backgroundId) {
    if (const BackgroundTemplate* background = _storyDB.GetBackgroundAssets(backgroundId)) {
        _background.SetBackground(*background);
    } else {
        Engine::Log::Error("The story has no background \"{0}\".", backgroundId);
    }
}

void SceneEffects::SetMusic(const QString& musicId) {
    if (const Engine::AudioClip clip = _storyDB.GetMusic(musicId)) {
        NarrexManager::Instance()->GetMusicManager().PlayMusic(clip, true, MusicFadeSeconds, 0);
        // The clip's own name is recorded here, not the id passed in. For backgrounds,
        // Background::SetBackground does the recording.
        Data::Player::EpisodeData().musicID = clip.name;
    } else {
        Engine::Log::Error("The story has no music \"{0}\".", musicId);
    }
}

} // namespace Narrex
