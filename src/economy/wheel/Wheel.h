#pragma once

#include "economy/daily/Reward.h"
#include "engine/async/Task.h"

#include <functional>
#include <vector>

namespace Engine {
class Random;
}

namespace Economy {

struct Sector : Reward {
    /// The sector's chance is in proportion to this; more than 1 counts as 1.
    double wight = 0;
};

/// A fortune wheel's prizes, price and motion. Sector i of n is under the pointer while the wheel's angle lies between
/// i and i + 1 times 360 / n degrees.
struct Wheel {
    struct Draw {
        int sector;
        double angle;
    };

    std::vector<Sector> sectors;
    int priceSpin = 10;
    /// Degrees a second, at full speed.
    double rotationSpeed = 720;
    double accelerationTime = 0.6;
    double rotationTimeMaxSpeed = 0.8;
    /// Whole turns added to the slowdown.
    int numberOfSpins = 3;

    static Wheel Shipped();

    bool HasPrize() const;
    int SectorAt(double angle) const;
    /// Draws a sector and an angle well inside it. Raises an error for a wheel without a prize.
    Draw SetWin(Engine::Random& chance) const;
    /// Speeds up, turns and slows down, telling `show` the angle once a frame. The last one is exactly `to`.
    Engine::Task<> Turn(double from, double to, std::function<void(double)> show) const;
};

} // namespace Economy
