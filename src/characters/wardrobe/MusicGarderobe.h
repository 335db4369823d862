/*
 * Plays a clip when its scene object is created. The NarrexManager must exist by then, because its
 * pointer is used at once.
 */
#pragma once

#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"

namespace Characters {

/// Starts the wardrobe's music with its scene.
class MusicGarderobe : public Engine::SceneObject {
public:
    explicit MusicGarderobe(Engine::AudioClip musicClip) : _musicClip(std::move(musicClip)) {}

private:
    void OnCreated() override {
        Narrex::NarrexManager::Instance()->GetMusicManager().PlayMusic(_musicClip, true, 1, 0);
    }

    Engine::AudioClip _musicClip;
};

} // namespace Characters
