#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// Gives a clip's frames by index, decoding as it goes. Reading onwards is cheap; any other index seeks.
class ClipReader {
public:
    /// Null, with a warning, when the clip cannot be read.
    static std::unique_ptr<ClipReader> Open(const AudioClip& clip);

    virtual ~ClipReader() = default;
    virtual int Rate() const = 0;
    virtual std::int64_t FrameCount() const = 0;
    virtual StereoFrame At(std::int64_t index) = 0;
};

} // namespace Engine
