#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/world/WorldObject.h"

namespace Narrex {

/// An audio source of the scene. It follows the player's volume for effects, and is silent while it is disabled.
class SoundEmitter : public Engine::WorldObject {
public:
    struct Settings {
        Engine::AudioClip clip;
        double volume = 1;
        double pitch = 1;
        bool loop = false;
        bool mute = false;
        bool playWhenEnabled = false;
    };

    explicit SoundEmitter(Settings initial) : settings(std::move(initial)) {}

    /// A change is heard from the next frame on.
    Settings settings;

    /// Goes on after a pause, and otherwise starts the clip anew.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _source.IsPlaying(); }
    double Time() const { return _source.Time(); }
    Engine::Task<> UntilSilent();

    /// Moves the volume evenly, in place of any fade under way, and then calls `onComplete`. The future is also done
    /// when the fade is cut short.
    Engine::Future<> Fade(double from, double to, double seconds, Engine::Action onComplete = {});

private:
    void OnEnabled() override;
    void OnAfterFrame() override { Apply(); }
    void OnDisabled() override { Stop(); }
    void Apply();

    Engine::AudioSource _source;
    Engine::Tween _fade;
    bool _paused = false;
};

} // namespace Narrex
