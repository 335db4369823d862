/*
 * Feeds each fuzz target its seed files as they are, then inputs mutated from them, and stops at
 * the first one that raises an error. The input at hand is kept in the trail file, if one is
 * named, so that it outlives a crash.
 */
#include "engine/core/Text.h"
#include "engine/files/FileSystem.h"
#include "tests/fuzz/Mutation.h"
#include "tests/fuzz/Rig.h"
#include "tests/fuzz/Targets.h"
#include "tests/soak/Runs.h"

#include <QFile>

namespace Soak {
namespace {

void Feed(const Fuzz::Target& target, const QByteArray& input, const Plan& plan) {
    // Beforehand, since a crash leaves no chance.
    if (QFile trail(plan.trail); !plan.trail.isEmpty() && trail.open(QIODevice::WriteOnly)) {
        // Opening for writing empties the file, so it holds just the latest input. It is closed at
        // the end of this block, before the target sees the input.
        trail.write(input);
    }
    try {
        target.Feed(input);
    } catch (const std::exception& error) {
        throw Engine::Error("{0}: {1}\n{2}", target.name, error.what(), QString::fromUtf8(input));
    }
}

} // namespace

void RunMutations(const Plan& plan) {
    const Fuzz::Rig rig;
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        QByteArrayList seeds;
        for (const QString& file : target.SeedFiles()) {
            seeds.append(Engine::FileSystem().Read(file).value());
            Feed(target, seeds.last(), plan);
        }
        // Started anew for each target, so that its inputs do not depend on the targets before it.
        Engine::Random chance(plan.seed);
        for (int done = 0; done < plan.count; ++done) {
            // The seeds take turns: with 3 of them, inputs 0, 3 and 6 start from the first. A
            // target needs at least one seed file.
            QByteArray input = seeds[done % seeds.size()];
            // One to three mutations on top of each other, as the upper bound is exclusive.
            for (int changes = chance.Integer(1, 4); changes > 0; --changes) {
                input = Fuzz::Mutate(input, chance);
            }
            Feed(target, input, plan);
        }
        fmt::print("{0}: {1} inputs made from {2} seeds\n", target.name, plan.count, seeds.size());
    }
}

} // namespace Soak
