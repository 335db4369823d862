/*
 * Steers voices that the mixer plays: one for the clip and a list for the one-shots. Voices are
 * shared with the mixer, so stopping one means setting its finished flag and letting go of the
 * pointer. The settings are kept here and copied into the voices, both when these start and
 * whenever a setter runs.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

#include <cmath>

namespace Engine {
namespace {

/// Each keeps a file open, and a story may start them in a loop.
constexpr std::size_t MaxOneShots = 32;

} // namespace

void AudioSource::SetClip(AudioClip clip) {
    StopClip();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(double volume) {
    // NaN needs its own case, because clamp would let it through.
    _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
    Apply();
}

void AudioSource::SetPitch(double pitch) {
    _pitch = std::isnan(pitch) ? 1 : pitch;
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Apply();
}

void AudioSource::Play(double atSeconds) {
    StopClip();
    _voice = StartVoice(_clip, 1, _loop, atSeconds);
}

void AudioSource::SetPaused(bool paused) {
    if (_voice) {
        _voice->paused = paused;
    }
}

void AudioSource::Stop() {
    StopClip();
    for (const OneShot& shot : std::exchange(_oneShots, {})) {
        shot.voice->finished = true;
    }
}

bool AudioSource::IsPlaying() const {
    return (_voice && !_voice->finished && !_voice->paused) ||
           std::ranges::any_of(_oneShots, [](const OneShot& shot) { return !shot.voice->finished; });
}

double AudioSource::Time() const {
    // The position counts the clip's own frames: 66150 at a rate of 44100 is 1.5 seconds.
    return _voice && !_voice->finished ? _voice->position / _voice->reader->Rate() : 0;
}

void AudioSource::PlayOneShot(const AudioClip& clip, double volumeScale) {
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.voice->finished.load(); });
    // Ended shots were dropped just above, so the oldest is cut off only when 32 are really
    // sounding.
    if (_oneShots.size() >= MaxOneShots) {
        _oneShots.front().voice->finished = true;
        _oneShots.erase(_oneShots.begin());
    }
    if (auto voice = StartVoice(clip, volumeScale, false, 0)) {
        _oneShots.push_back({std::move(voice), volumeScale});
    }
}

std::shared_ptr<Voice> AudioSource::StartVoice(const AudioClip& clip, double volumeScale, bool loop,
                                               double atSeconds) const {
    const auto voice = std::make_shared<Voice>();
    voice->reader = ClipReader::Open(clip);
    if (!voice->reader) {
        return nullptr;
    }
    voice->volume = _volume * volumeScale;
    voice->pitch = _pitch;
    voice->loop = loop;
    // NaN and negative starts give 0, and infinity is cut to 1e6 seconds. A start past the clip's
    // end is left to the mixer, which wraps or finishes the voice.
    voice->position = atSeconds > 0 ? std::min(atSeconds, 1e6) * voice->reader->Rate() : 0;
    // Comes last, since the audio thread may render the voice as soon as it is in the list.
    Mixer::Current().Add(voice);
    return voice;
}

void AudioSource::StopClip() {
    if (const auto voice = std::exchange(_voice, {})) {
        voice->finished = true;
    }
}

void AudioSource::Apply() const {
    if (_voice) {
        _voice->volume = _volume;
        _voice->pitch = _pitch;
        _voice->loop = _loop;
    }
    for (const OneShot& shot : _oneShots) {
        shot.voice->volume = _volume * shot.volumeScale;
        shot.voice->pitch = _pitch;
    }
}

} // namespace Engine
