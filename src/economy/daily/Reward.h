#pragma once

#include "engine/content/Sprite.h"

namespace Economy {

/// A prize of coins, energy or both.
struct Reward {
    /// The localisation key of the word that follows the amount.
    QString unit;
    int coin = 0;
    int energy = 0;
    Engine::Sprite sprite;

    /// The one amount that is announced.
    int Amount() const { return coin > 0 ? coin : energy; }
};

} // namespace Economy
