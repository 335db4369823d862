#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

struct Voice;

/// Plays one clip at a time, and any number of one-shots over it. It falls silent when it is destroyed.
class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource() { Stop(); }
    Q_DISABLE_COPY_MOVE(AudioSource)

    const AudioClip& Clip() const { return _clip; }
    /// Stops the clip that was playing.
    void SetClip(AudioClip clip);

    double Volume() const { return _volume; }
    void SetVolume(double volume);
    double Pitch() const { return _pitch; }
    void SetPitch(double pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    /// Starts the clip anew, `atSeconds` into it.
    void Play(double atSeconds = 0);
    void SetPaused(bool paused);
    /// Stops the clip and the one-shots.
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip.
    double Time() const;

    /// `volumeScale` multiplies this source's volume.
    void PlayOneShot(const AudioClip& clip, double volumeScale = 1);

private:
    struct OneShot {
        std::shared_ptr<Voice> voice;
        double volumeScale;
    };

    std::shared_ptr<Voice> StartVoice(const AudioClip& clip, double volumeScale, bool loop, double atSeconds) const;
    void StopClip();
    void Apply() const;

    AudioClip _clip;
    double _volume = 1;
    double _pitch = 1;
    bool _loop = false;
    std::shared_ptr<Voice> _voice;
    std::vector<OneShot> _oneShots;
};

} // namespace Engine
