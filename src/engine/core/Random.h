#pragma once

#include <random>

namespace Engine {

/// Seedable chance for the game's rules. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    /// From `min` up to but excluding `max`; `min` when that range is empty.
    int Integer(int min, int max) { return min < max ? std::uniform_int_distribution(min, max - 1)(_generator) : min; }
    double Real(double min, double max) { return min + (max - min) * std::generate_canonical<double, 53>(_generator); }

private:
    std::mt19937_64 _generator;
};

} // namespace Engine
