#pragma once

#include <QString>

/// Each run prints its figures, and raises an error that describes the first fault it finds.
namespace Soak {

struct Plan {
    int seed = 1;
    /// How many kills, steps, or inputs for each target.
    int count = 0;
    /// Where the monkey's script, or the input that broke a target, is left. Empty for nowhere.
    QString trail;
    /// The victim's data folder.
    QString folder;
};

void RunKills(const Plan& plan);
/// Kills the game a moment after a purchase, and checks that its coins and what it bought agree after the next boot.
void RunPurchaseKills(const Plan& plan);
void RunMonkey(const Plan& plan);
void RunMutations(const Plan& plan);

/// The process that RunKills starts. It plays in the `count`th round, and never returns.
void BeVictim(const Plan& plan);
/// The process that RunPurchaseKills starts.
void BePurchaseVictim(const Plan& plan);

} // namespace Soak
