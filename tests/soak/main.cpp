/*
 * Picks one soak run by the words on the command line and performs it under an offscreen Qt
 * application. The words are looked up in a table that gives the function and its default counts,
 * and the options fill the plan it gets. The exit code is 0 when the run returns, and 1 after bad
 * arguments, which print the usage, or a thrown error, which prints its message.
 */
#include "engine/core/Log.h"
#include "shell/app/QtMessages.h"
#include "tests/soak/Runs.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

constexpr auto Usage =
    R"(Usage: quillmere-soak kill [purchase]|monkey|mutate [--long | --count N] [--seed N] [--trail FILE]

  kill    kills the game while it plays, and checks the next boot and the records
          purchase: kills it just after a paid tap, with the server slow, hanging or losing its answers in
          three rounds of five, and checks that the coins and what they bought agree on the device and on the server
  monkey  taps, drags, pauses and breaks services at random
  mutate  feeds damaged input to all that reads from outside

  --trail  keeps the monkey's steps as a script for quillmere-drive, or the last damaged input

Run it in the source folder. docs/testing.md says more.
)";

constexpr struct Run {
    const char* name;
    void (*perform)(const Soak::Plan&);
    int shortCount;
    int longCount;
} Runs[] = {
    {"kill", Soak::RunKills, 4, 200},          {"kill purchase", Soak::RunPurchaseKills, 3, 200},
    {"monkey", Soak::RunMonkey, 400, 100'000}, {"mutate", Soak::RunMutations, 300, 100'000},
    {"victim", Soak::BeVictim, 0, 0},          {"victim purchase", Soak::BePurchaseVictim, 0, 0},
};

} // namespace

int main(int argc, char** argv) try {
    QCommandLineParser parser;
    parser.addOptions({{"count", {}, "N"}, {"seed", {}, "N", "1"}, {"trail", {}, "FILE"}, {"folder", {}, "DIR"}});
    parser.addOption(QCommandLineOption("long"));
    const bool parsed = parser.parse(QStringList(argv, argv + argc));
    // The words are joined by a space, so "kill purchase" finds its own entry and not "kill". No
    // words at all give an empty name, which matches nothing and leads to the usage.
    const Run* run = std::ranges::find(Runs, parser.positionalArguments().join(' '), &Run::name);
    if (!parsed || run == std::end(Runs)) {
        std::cerr << Usage;
        return 1;
    }
    const int usualCount = parser.isSet("long") ? run->longCount : run->shortCount;

    // Qt reads these two variables while it starts up its platform and its scene graph, so they
    // are set before the application object exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    Shell::LogQtMessages();
    Engine::Log::SetConsoleThreshold(Engine::Log::Level::Off);
    const QGuiApplication qt(argc, argv);
    QLocale::setDefault(QLocale::English);
    run->perform({.seed = parser.value("seed").toInt(),
                  .count = parser.isSet("count") ? parser.value("count").toInt() : usualCount,
                  .trail = parser.value("trail"),
                  .folder = parser.value("folder")});
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quillmere-soak: " << error.what() << '\n';
    return 1;
}
