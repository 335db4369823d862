#pragma once

#include "engine/async/Owner.h"

namespace Engine {

class Mixer;

/// Sends the mixer's output to the sound card for as long as it exists, except while the game is paused.
/// Without a sound card it does nothing.
class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();

private:
    Mixer& _mixer;
    std::uint32_t _device = 0;
    Owner _owner;
};

} // namespace Engine
