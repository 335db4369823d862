/*
 * Runs the monkey for a planned number of steps and checks the game after each move: no negative
 * balance, no uncaught or template error in the log, and at intervals a story that goes on and a
 * way home. A failure is raised again with the seed and step that lead back to it. A run without
 * one ends in tallies of scenes, taps and logged errors.
 */
#include "data/records/Player.h"
#include "engine/scene/SceneManager.h"
#include "tests/soak/Monkey.h"
#include "tests/soak/Runs.h"
#include "tools/drive/Playthrough.h"

#include <QRegularExpression>

namespace Soak {
namespace {

constexpr int MovesBetweenStoryChecks = 50;
constexpr int MovesBetweenWaysHome = 350;

void CheckBalances() {
    const auto& player = Data::Player::Instance().playerData;
    // Before there is player data, there is nothing to check.
    if (player && std::min({player->coins, player->energy, player->availableAds}) < 0) {
        throw Engine::Error("a balance is negative: {0}", Engine::ToText(player->ToJson()));
    }
}

/// Broken services make the game log errors, but none that nobody caught, and none of a template.
void CheckLog(Tools::Playthrough& play, QHash<QString, int>& tally) {
    // Words with a digit in them are blanked so that like errors share one entry: "read of
    // users/42 failed after 3s" becomes "read of … failed after …".
    static const QRegularExpression particulars(R"(\S*\d\S*)");
    for (QString error : play.TakeUnexpectedErrors()) {
        if (error.contains("Unhandled error") || error.contains("[QML]")) {
            throw Engine::Error("the game logged: {0}", error);
        }
        ++tally[error.replace(particulars, "…")];
    }
}

void Print(const char* title, const QHash<QString, int>& tally, const char* separator) {
    QStringList entries;
    for (const auto& [name, count] : tally.asKeyValueRange()) {
        entries.append(Engine::Format("{0} ({1})", name, count));
    }
    // A hash has no order of its own, so the entries are sorted to make runs comparable.
    entries.sort();
    fmt::print("{0}:{1}{2}\n", title, separator, entries.join(separator));
}

} // namespace

void RunMonkey(const Plan& plan) {
    Tools::Playthrough play({});
    Monkey monkey(play, plan.seed, plan.trail);
    QHash<QString, int> scenes;
    QHash<QString, int> errors;
    try {
        // The limit is in steps, but the checks go by moves. One move can take many steps, so a
        // run may end somewhat above the planned count.
        for (int move = 1; monkey.Steps() < plan.count; ++move) {
            monkey.Meddle();
            // Every 350th move is also a 50th, and then the story is checked first, before the way
            // home leads out of it.
            if (move % MovesBetweenStoryChecks == 0) {
                monkey.CheckStoryGoesOn();
            }
            if (move % MovesBetweenWaysHome == 0) {
                monkey.FindWayHome();
            }
            ++scenes[Engine::SceneManager::Current().ActiveName()];
            CheckBalances();
            CheckLog(play, errors);
        }
        monkey.FindWayHome();
        play.Quit();
        // Once more after quitting, to catch what the shutdown logged.
        CheckLog(play, errors);
    } catch (const std::exception& error) {
        throw Engine::Error("seed {0}, step {1}: {2}\n{3}", plan.seed, monkey.Steps(), error.what(),
                            play.IsRunning() ? play.Screen() : QString());
    }
    fmt::print("Seed {0}: {1} steps, and no fault.\n", plan.seed, monkey.Steps());
    Print("Moves by scene", scenes, " ");
    Print("Taps by control", monkey.Taps(), " ");
    Print("Errors that the game logged", errors, "\n  ");
}

} // namespace Soak
