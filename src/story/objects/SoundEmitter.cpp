/*
 * Plays a clip through an engine audio source that is driven from `settings`. Apply copies volume,
 * pitch and loop to the source before a start and after each frame, so a fade only has to move
 * `settings.volume`. `_paused` decides whether Play resumes or starts over, and Stop clears it
 * along with the fade.
 */
#include "story/objects/SoundEmitter.h"

#include "engine/async/Wait.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"

namespace Narrex {

void SoundEmitter::Play() {
    if (!IsEnabled()) {
        return;
    }
    Apply();
    if (std::exchange(_paused, false)) {
        _source.SetPaused(false);
    } else {
        _source.SetClip(settings.clip);
        _source.Play();
    }
}

void SoundEmitter::Pause() {
    // With |= a second Pause cannot clear the mark of the first.
    _paused |= IsPlaying();
    _source.SetPaused(true);
}

void SoundEmitter::Stop() {
    _fade.Kill();
    _paused = false;
    _source.Stop();
}

Engine::Task<> SoundEmitter::UntilSilent() {
    // The QPointer becomes null when the emitter is destroyed, which ends the wait.
    return Engine::WaitUntil([emitter = QPointer(this)] { return !emitter || !emitter->IsPlaying(); });
}

Engine::Future<> SoundEmitter::Fade(double from, double to, double seconds, Engine::Action onComplete) {
    _fade.Kill();
    settings.volume = from;
    const auto get = [this] { return settings.volume; };
    const auto set = [this](double volume) { settings.volume = volume; };
    _fade = Engine::Play(*this, Engine::Move(get, set, to, seconds).Eased(Engine::Ease::Linear));
    if (onComplete) {
        _fade.OnComplete(std::move(onComplete));
    }
    // Taken before Finish, so it belongs to this fade whatever its ending sets off.
    const Engine::Future<> ended = _fade.Ended();
    if (seconds <= 0) {
        _fade.Finish();
    }
    return ended;
}

void SoundEmitter::OnEnabled() {
    if (settings.playWhenEnabled) {
        Play();
    }
}

void SoundEmitter::Apply() {
    const NarrexManager* manager = NarrexManager::Instance();
    // Without a manager the emitter is silent. Otherwise the two volumes multiply: 0.5 at a
    // player's volume of 0.8 gives 0.4.
    const double playersVolume = manager ? manager->GetMusicManager().EffectsSource().Volume() : 0;
    _source.SetVolume(settings.mute ? 0 : settings.volume * playersVolume);
    _source.SetPitch(settings.pitch);
    _source.SetLoop(settings.loop);
}

} // namespace Narrex
