/*
 * Reads the command line into Options, with the JSON file named by --config laid over the default
 * configuration.
 */
#include "shell/app/Options.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace Shell {

Options Options::Parse(QCommandLineParser& parser, int argc, char** argv) {
    parser.addOptions({{"config", {}, "FILE"}, {"data-dir", {}, "DIR"}, {"content", {}, "PACKED"}});
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    // parse() leaves errors and --help to the caller, where process() would print and exit.
    if (!parser.parse(QStringList(argv, argv + argc))) {
        throw Engine::Error("{0} --help lists the options.", parser.errorText());
    }

    Options options{.dataFolder = parser.value("data-dir"), .contentFolder = parser.value("content")};
    if (parser.isSet("config")) {
        options.config.Override(Engine::ReadJsonFile(parser.value("config")), parser.value("config"));
    }
    // Tests whether the option was given, not its value, so an empty --content is refused too.
    if (parser.isSet("content") && !QFileInfo(options.contentFolder).isDir()) {
        throw Engine::Error("{0}: no such folder; quillmere-pack makes the packed content", options.contentFolder);
    }
    return options;
}

} // namespace Shell
