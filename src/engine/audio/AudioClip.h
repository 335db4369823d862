#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace Engine {

/// Frames a second of the mixer's output, and of clips made from samples.
constexpr int SampleRate = 44100;

/// An Ogg Vorbis file, or mono samples made at run time. An empty clip stands for none.
struct AudioClip {
    QString name;
    QString file;
    std::shared_ptr<const std::vector<float>> samples;

    explicit operator bool() const { return !file.isEmpty() || samples; }
    bool operator==(const AudioClip&) const = default;

    /// In seconds; 0 for a clip that cannot be read.
    double Length() const;
};

} // namespace Engine
