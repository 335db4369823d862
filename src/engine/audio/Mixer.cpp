/*
 * Sums the playing voices into stereo output. With a device, its callback calls Mix for each
 * buffer; without one, the end of each frame calls Skip, which only moves the positions on, so
 * that voices still end. The mutex guards the voice list and keeps Add from changing it during
 * either pass.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"

#include <cmath>

namespace Engine {
namespace {

constexpr double MaxPitch = 8;

double FramesPerSecond(const Voice& voice) {
    return voice.reader->Rate() * std::clamp(voice.pitch.load(), 0.0, MaxPitch);
}

/// Brings a position that has passed the clip's end back to its start, or finishes the voice.
double Wrap(Voice& voice, double position) {
    const auto length = static_cast<double>(voice.reader->FrameCount());
    if (position < length) {
        return position;
    }
    if (!voice.loop) {
        voice.finished = true;
    }
    // A large step may pass the end more than once: at length 100, position 250 comes back to 50.
    return std::fmod(position, length);
}

void Render(Voice& voice, float gain, std::span<StereoFrame> output) {
    ClipReader& reader = *voice.reader;
    // A clip at 22050 frames a second and pitch 1 advances by 0.5, so every other output frame
    // falls halfway between two clip frames.
    const double step = FramesPerSecond(voice) / SampleRate;
    float level = voice.lastGain.value_or(gain);
    // Spreads a change of gain over the whole buffer, as a sudden jump would click. A new voice
    // has no last gain and starts at its full level.
    const float glide = (gain - level) / static_cast<float>(output.size());
    // Play may have set a start beyond the end, which must be wrapped before the reader sees it.
    double position = Wrap(voice, voice.position);
    for (StereoFrame& frame : output) {
        if (voice.finished) {
            break;
        }
        const auto index = static_cast<std::int64_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(index));
        const StereoFrame before = reader.At(index);
        // The last frame has no successor, so it is blended with itself.
        const StereoFrame after = index + 1 < reader.FrameCount() ? reader.At(index + 1) : before;
        level += glide;
        frame.left += std::lerp(before.left, after.left, between) * level;
        frame.right += std::lerp(before.right, after.right, between) * level;
        position = Wrap(voice, position + step);
    }
    voice.position = position;
    voice.lastGain = gain;
}

} // namespace

Mixer::Mixer() {
    MainLoop& loop = MainLoop::Current();
    loop.OnFrameEnd.Subscribe(_owner, [this, &loop] {
        if (!HasDevice) {
            Skip(loop.DeltaTime(TimeBase::Unscaled));
        }
    });
}

Mixer& Mixer::Current() {
    return AppState<Mixer>();
}

void Mixer::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(_mutex);
    // Finished voices leave the list only here, so the audio callback never has to close a file.
    std::erase_if(_voices, [](const auto& old) { return old->finished.load(); });
    _voices.push_back(std::move(voice));
}

void Mixer::Mix(std::span<StereoFrame> output) {
    // Render adds to what is there, so the buffer must start silent.
    std::ranges::fill(output, StereoFrame{});
    const std::scoped_lock lock(_mutex);
    for (const auto& voice : _voices) {
        if (!voice->paused && !voice->finished) {
            Render(*voice, static_cast<float>(std::clamp(voice->volume.load(), 0.0, 1.0) * GlobalVolume), output);
        }
    }
    // Voices can add up beyond full scale: 0.8 and 0.8 make 1.6, which is cut to 1.
    for (StereoFrame& frame : output) {
        frame = {std::clamp(frame.left, -1.0f, 1.0f), std::clamp(frame.right, -1.0f, 1.0f)};
    }
}

void Mixer::Skip(double seconds) {
    const std::scoped_lock lock(_mutex);
    for (const auto& voice : _voices) {
        if (!voice->paused && !voice->finished) {
            voice->position = Wrap(*voice, voice->position + seconds * FramesPerSecond(*voice));
        }
    }
}

} // namespace Engine
