#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Narrex {

/// Plays the game's music, ambience and effects. It outlives the scenes, so the actions given to it are bound to their
/// owners.
class MusicManager : public Engine::SceneObject {
public:
    MusicManager() : SceneObject("MusicManager") {}

    /// Fades the playing clip out and then starts this one at full volume. The clip that plays already plays on.
    void PlayMusic(const Engine::AudioClip& clip, bool loop, double fadeDuration, double atTime);
    void PlayAmbianceSound(const Engine::AudioClip& clip, bool loop, double fadeDuration, double atTime);
    void StopMusic() { Stop(_music); }
    void StopAmbiance() { Stop(_ambiance); }
    void PlaySound(const Engine::AudioClip& clip, double volume = 1) { _effects.PlayOneShot(clip, volume); }

    /// The player's settings. Music is silent until its volume has been set.
    void SetMusicVolume(double volume);
    void SetSoundVolume(double volume) { _effects.SetVolume(volume); }

    /// For music and ambience together. The volume is a share of the player's, and lasts until the next faded switch.
    void SetAudioVolume(double volume, double duration, Engine::Action onComplete = {});
    void SetAudioPitch(double pitch, double duration, Engine::Action onComplete = {});

    const Engine::AudioSource& MusicSource() const { return _music.source; }
    const Engine::AudioSource& AmbianceSource() const { return _ambiance.source; }
    const Engine::AudioSource& EffectsSource() const { return _effects; }

private:
    struct Channel {
        Engine::AudioSource source;
        /// The share of the player's volume.
        double level = 1;
        /// A switch or a stop that is under way.
        Engine::Tween fade;
    };

    void Switch(Channel& channel, const Engine::AudioClip& clip, bool loop, double fadeDuration, double atTime);
    void Stop(Channel& channel);
    void SetLevel(Channel& channel, double level) const;
    Engine::Motion MoveLevel(Channel& channel, double level, double seconds) const;

    Channel _music;
    Channel _ambiance;
    Engine::AudioSource _effects;
    double _musicVolume = 0;
};

} // namespace Narrex
