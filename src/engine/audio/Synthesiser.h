#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"

namespace Engine {

enum class Wave { Sine, Square, Saw, Noise };

constexpr auto EnumNames(Wave) {
    return std::array{"Sine", "Square", "Saw", "Noise"};
}

/// Makes a short effect out of one wave: a blip, a hum, a hiss.
struct Synthesiser {
    static constexpr double LongestSeconds = 10;

    Wave wave = Wave::Sine;
    /// In hertz.
    double frequency = 440;
    /// In octaves a second.
    double slide = 0;
    /// The seconds in which it swells, holds and dies away.
    double attack = 0.01;
    double sustain = 0.1;
    double decay = 0.2;
    double volume = 0.5;

    /// From a text such as "wave=Square frequency=220 slide=-2". Raises an error that says what to correct.
    static Synthesiser Parse(const QString& settings);

    AudioClip Render() const;
};

} // namespace Engine
