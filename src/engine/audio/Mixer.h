#pragma once

#include "engine/async/Owner.h"
#include "engine/audio/ClipReader.h"

#include <atomic>
#include <mutex>
#include <span>

namespace Engine {

/// One clip being played. The main thread steers it through the atomics while the mixer reads it.
struct Voice {
    std::unique_ptr<ClipReader> reader;
    std::atomic<double> volume = 1;
    std::atomic<double> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> finished = false;
    /// In the clip's frames.
    std::atomic<double> position = 0;
    /// The gain at the end of the last block; the next one glides on from it, so that fades do not crackle.
    std::optional<float> lastGain;
};

/// Sums the voices. While no device takes its output, they pass in silence on the game's clock.
class Mixer {
public:
    Mixer();
    static Mixer& Current();

    /// Scales everything that is heard.
    std::atomic<double> GlobalVolume = 1;
    std::atomic<bool> HasDevice = false;

    void Add(std::shared_ptr<Voice> voice);
    /// Fills `output` with the next frames, at SampleRate. Safe on any thread.
    void Mix(std::span<StereoFrame> output);

private:
    void Skip(double seconds);

    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _voices;
    Owner _owner;
};

} // namespace Engine
