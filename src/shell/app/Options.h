#pragma once

#include "engine/core/Config.h"

class QCommandLineParser;

namespace Shell {

/// What a run of the game is given from outside.
struct Options {
    Engine::Config config = Engine::Config::Defaults();
    /// Empty when the command line names none.
    QString dataFolder;
    /// The packed content that the embedded services host. Empty for the one beside the program.
    QString contentFolder;

    /// Adds --config, --data-dir, --content and --help to the parser's options, and parses the command line.
    /// Raises an error of one line for an unknown option or an unusable configuration file.
    static Options Parse(QCommandLineParser& parser, int argc, char** argv);
};

} // namespace Shell
