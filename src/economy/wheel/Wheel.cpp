/*
 * Does the arithmetic of a prize wheel: which sector lies at an angle, which one wins and how the
 * wheel moves there. SetWin draws a sector and an angle inside it, and Turn ends on that angle, so
 * SectorAt agrees with the draw. The wheel does not keep its current angle; the caller passes it
 * in and receives each new one through the callback.
 */
#include "economy/wheel/Wheel.h"

#include "engine/content/AssetSet.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace Economy {
namespace {

constexpr double FullTurn = 360;

// Brings an angle into a single turn: 765 becomes 45. Rounding down also handles negative angles,
// so -90 becomes 270.
double Wrapped(double angle) {
    return angle - FullTurn * std::floor(angle / FullTurn);
}

Engine::Sprite Picture(const QString& name) {
    return Engine::ShippedAssets().FindSprite("art/bonus/" + name);
}

Sector Coins(int amount, const QString& picture, double wight) {
    return {{.unit = "FortuneWheel.Coins", .coin = amount, .sprite = Picture(picture)}, wight};
}

Sector Energy(int amount, double wight) {
    return {{.unit = "FortuneWheel.Energy", .energy = amount, .sprite = Picture("energy")}, wight};
}

// Picks sectors evenly and accepts each with a probability equal to its weight, so the weights
// need not add up to 1. Without a positive weight the loop would never end, which is why SetWin
// asks HasPrize first.
int GetRandomSector(const std::vector<Sector>& sectors, Engine::Random& chance) {
    while (true) {
        const int index = chance.Integer(0, static_cast<int>(sectors.size()));
        if (sectors[index].wight > chance.Real(0, 1)) {
            return index;
        }
    }
}

} // namespace

// The weights add up to 3.765, so the 100 coins come up about once in 251 spins. The mean prize is
// about 7.25 coins and 0.29 energy, against a price of 10 coins.
Wheel Wheel::Shipped() {
    // A spin is worth a little less than it costs.
    return {.sectors = {Coins(100, "chest", 0.015), Coins(5, "coins_few", 1), Energy(1, 0.6),
                        Coins(20, "coins_some", 0.25), Coins(50, "coins_many", 0.05), Coins(7, "coins_few", 0.9),
                        Energy(2, 0.25), Coins(10, "coins_some", 0.7)}};
}

bool Wheel::HasPrize() const {
    return std::ranges::any_of(sectors, [](const Sector& sector) { return sector.wight > 0; });
}

int Wheel::SectorAt(double angle) const {
    return static_cast<int>(Wrapped(angle) / FullTurn * static_cast<double>(sectors.size()));
}

Wheel::Draw Wheel::SetWin(Engine::Random& chance) const {
    if (!HasPrize()) {
        throw Engine::Error("The wheel has no sector with a positive weight.");
    }
    const int index = GetRandomSector(sectors, chance);
    const double sectorAngle = FullTurn / static_cast<double>(sectors.size());
    // Keeps the stop clear of the edges. With eight sectors the margin is 18 degrees, so sector 2
    // stops between 108 and 117. The limit of 20 takes effect for sectors wider than 50 degrees.
    const double margin = std::min(sectorAngle * 0.4, 20.0);
    return {index, chance.Real(sectorAngle * index + margin, sectorAngle * (index + 1) - margin)};
}

Engine::Task<> Wheel::Turn(double from, double to, std::function<void(double)> show) const {
    // A speed that changes evenly makes the angle a quadratic ease, and covers half of what full speed would.
    const double atFullSpeed = from + rotationSpeed * accelerationTime / 2;
    const double atSlowdown = atFullSpeed + rotationSpeed * rotationTimeMaxSpeed;
    // From 0 to 110 with the default speeds, the slowdown starts at 792. Another 38 degrees reach
    // 110, and three whole turns make that 1118, so the motion ends at 1910, which is five turns
    // and 110.
    const double slowdown = numberOfSpins * FullTurn + Wrapped(to - atSlowdown);

    const auto phase = [&](double start, double end, double seconds, Engine::Ease ease) {
        return Engine::Move([start] { return start; }, show, end, seconds).Eased(ease);
    };
    Engine::Owner turning;
    co_await Engine::Sequence()
        .Append(phase(from, atFullSpeed, accelerationTime, Engine::Ease::InQuad))
        .Append(phase(atFullSpeed, atSlowdown, rotationTimeMaxSpeed, Engine::Ease::Linear))
        .Append(phase(atSlowdown, atSlowdown + slowdown, slowdown * 2 / rotationSpeed, Engine::Ease::OutQuad))
        .Play(turning)
        .Ended();
    // Replaces the sum of all turns, such as 1910, with the plain target, so the caller's angle
    // does not grow from spin to spin.
    show(to);
}

} // namespace Economy
