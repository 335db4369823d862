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
void RunMonkey(const Plan& plan);
void RunMutations(const Plan& plan);

/// The process that RunKills starts. It plays in the `count`th round, and never returns.
void BeVictim(const Plan& plan);

} // namespace Soak
