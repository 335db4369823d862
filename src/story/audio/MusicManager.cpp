/*
 * Runs two looping channels, music and ambience, beside a source for effects. Each channel keeps a
 * level, its share of the player's volume, and SetLevel turns the two into what the source plays
 * at. Switches and stops fade that level and keep their tween in the channel, so that a later
 * request can cancel the one under way.
 */
#include "story/audio/MusicManager.h"

namespace Narrex {
namespace {

constexpr double StopSeconds = 1;

// Ends a tween of no length within the call, so that the new value holds when the caller goes on.
void FinishIfInstant(const Engine::Tween& tween, double duration) {
    if (qFuzzyIsNull(duration)) {
        tween.Finish();
    }
}

} // namespace

void MusicManager::PlayMusic(const Engine::AudioClip& clip, bool loop, double fadeDuration, double atTime) {
    Switch(_music, clip, loop, fadeDuration, atTime);
}

void MusicManager::PlayAmbianceSound(const Engine::AudioClip& clip, bool loop, double fadeDuration, double atTime) {
    Switch(_ambiance, clip, loop, fadeDuration, atTime);
}

void MusicManager::SetMusicVolume(double volume) {
    // The stored volume takes effect through SetLevel, which also puts both shares back to 1.
    _musicVolume = volume;
    SetLevel(_music, 1);
    SetLevel(_ambiance, 1);
}

void MusicManager::SetAudioVolume(double volume, double duration, Engine::Action onComplete) {
    const Engine::Tween tween = Engine::Sequence()
                                    .Append(MoveLevel(_music, volume, duration))
                                    .Join(MoveLevel(_ambiance, volume, duration))
                                    .Play(*this);
    // The action is attached before the tween may be finished, so an instant change can still
    // report its end.
    FinishIfInstant(tween.OnComplete(std::move(onComplete)), duration);
}

void MusicManager::SetAudioPitch(double pitch, double duration, Engine::Action onComplete) {
    // The glide starts from the music's pitch, and the ambience is set to the same values from the
    // first step.
    const auto get = [this] { return _music.source.Pitch(); };
    const auto set = [this](double value) {
        _music.source.SetPitch(value);
        _ambiance.source.SetPitch(value);
    };
    const Engine::Tween tween = Engine::Play(*this, Engine::Move(get, set, pitch, duration).Of(this, "pitch"));
    FinishIfInstant(tween.OnComplete(std::move(onComplete)), duration);
}

void MusicManager::Switch(Channel& channel, const Engine::AudioClip& clip, bool loop, double fadeDuration,
                          double atTime) {
    // A running fade means that the clip is on its way out, so even the same clip has to be
    // started again.
    if (channel.source.Clip() == clip && !channel.fade.IsActive()) {
        return;
    }
    // Left alive, the old fade would end by putting in its own clip or by emptying the channel.
    channel.fade.Kill();
    // The clip is captured by copy because this may run after the fade, when the caller's
    // reference could be gone.
    const auto play = [=, this, &channel](double level) {
        SetLevel(channel, level);
        channel.source.SetClip(clip);
        channel.source.SetLoop(loop);
        channel.source.Play(atTime);
    };
    // An instant switch keeps the present share, while a faded one starts at 1: at a level of 0.4
    // the new clip begins at 0.4 or at 1.
    if (qFuzzyIsNull(fadeDuration)) {
        play(channel.level);
    } else {
        channel.fade = Engine::Play(*this, MoveLevel(channel, 0, fadeDuration)).OnComplete([play] { play(1); });
    }
}

void MusicManager::Stop(Channel& channel) {
    channel.fade.Kill();
    // Emptying the source lets a later request for the same clip start it, instead of being taken
    // for one that already plays.
    channel.fade =
        Engine::Play(*this, MoveLevel(channel, 0, StopSeconds)).OnComplete([&channel] { channel.source.SetClip({}); });
}

void MusicManager::SetLevel(Channel& channel, double level) const {
    channel.level = level;
    // A level of 0.5 with a player's volume of 0.8 gives 0.4.
    channel.source.SetVolume(level * _musicVolume);
}

// The level is moved and not the source's volume, so each step multiplies by the player's current
// setting, even if that changes during the fade.
Engine::Motion MusicManager::MoveLevel(Channel& channel, double level, double seconds) const {
    const auto get = [&channel] { return channel.level; };
    const auto set = [this, &channel](double value) { SetLevel(channel, value); };
    return Engine::Move(get, set, level, seconds).Of(&channel, "level");
}

} // namespace Narrex
