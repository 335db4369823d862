/*
 * Plays a script against the game and turns the outcome into an exit status: 0 when it passes, 1
 * when something fails. Drive settles the options and the environment, builds the application and
 * the Playthrough, and leaves the rest to PlayScript. Script lines go through Attempt, which turns
 * an exception into a printed report and a false result, so a failed step ends the run without
 * reaching main's handler. That handler reports what goes wrong outside a step, such as a missing
 * script argument.
 */
#include "platform/Endpoints.h"
#include "services/Options.h"
#include "shell/app/QtMessages.h"
#include "tools/drive/Playthrough.h"
#include "tools/drive/Script.h"
#include "tools/drive/Verbs.h"
#include "tools/pack/PackStamp.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

// Ends in an empty line because Drive prints the list of verbs straight after it.
constexpr auto Usage =
    R"(Usage: quillmere-drive [--config FILE] [--data-dir DIR] [--content PACKED] [--strict] [--log] SCRIPT|-

Plays the real game without a display, on virtual time. A failed step prints its line and the screen, and exits 1.
With QT_QPA_PLATFORM=xcb it plays in a real window, so that screenshots show shaders and particles.

  --strict  an error in the game's log fails the step
  --log     prints the whole log, not only its errors

A script has one verb a line, and # starts a comment. A TARGET is a "text" as the player sees it, or a control's @name.
"include FILE" stands for the lines of another script, named relative to this one.

)";

/// The embedded services host what was packed last, so a script could pass against texts that have changed since.
void WarnOfStaleContent(const Shell::Options& options) {
    if (!Platform::Endpoints::WantsEmbedded(options.config)) {
        return;
    }
    const bool isDefault = options.contentFolder.isEmpty();
    const QString packed = isDefault ? Services::Options::DefaultContentFolder() : options.contentFolder;
    // Only warns, and the script is played all the same. The default folder is remade by the run
    // script, while a folder given as an option needs the packer, with the source and that folder
    // as its arguments.
    if (const std::optional<QString> source = Pack::ChangedSource(packed)) {
        const QString remedy =
            isDefault ? QString("./run --build-only") : Engine::Format("quillmere-pack {0} {1}", *source, packed);
        std::cerr << Engine::Format("quillmere-drive: {0} has changed since it was last packed, so this plays the "
                                    "content as it was then: pack it again with {1}",
                                    *source, remedy)
                         .toStdString()
                  << '\n';
    }
}

/// False when the step failed, which is then reported.
bool Attempt(Tools::Playthrough& play, bool strict, const QString& place, const std::function<void()>& step) {
    try {
        step();
        // The errors are taken whether or not strict is set, and strict only decides whether they
        // count. Throwing here gives a logged error the same report as a step that failed by
        // itself.
        if (const QStringList errors = play.TakeUnexpectedErrors(); strict && !errors.isEmpty()) {
            throw Engine::Error("the game logged an error: {0}", errors.front());
        }
        return true;
    } catch (const std::exception& error) {
        std::cerr << place.toStdString() << ": " << error.what() << '\n';
        if (play.IsRunning()) {
            std::cerr << play.Screen().toStdString() << '\n';
        }
        return false;
    }
}

bool PlayScript(Tools::Playthrough& play, bool strict, const QString& name) {
    bool passed = true;
    const auto take = [&](const QString& place, const QString& line) {
        // Holds the result of the latest line only, so the lines must stop at the first false. A
        // script without lines leaves it true.
        passed = Attempt(play, strict, place + ": " + line, [&] { Tools::Perform(play, line); });
        return passed && !play.finished;
    };
    if (name == "-") {
        Tools::ReadScript(std::cin, take);
    } else {
        Tools::ReadScript(name, take);
    }
    // After a failure the game is not asked to quit. Quitting is a step of its own, so with strict
    // an error logged on the way out still fails the script.
    return passed && Attempt(play, strict, name + ": on the way out", [&] { play.Quit(); });
}

int Drive(int argc, char** argv) {
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption("strict"), QCommandLineOption("log")});
    const Shell::Options options = Shell::Options::Parse(parser, argc, argv);
    if (parser.isSet("help")) {
        std::cout << Usage << Tools::DescribeVerbs().toStdString();
        return 0;
    }
    if (parser.positionalArguments().size() != 1) {
        throw Engine::Error("name one script, or - for the standard input; --help lists the options");
    }
    if (parser.isSet("log")) {
        Engine::Log::SetConsoleThreshold(Engine::Log::Level::Info);
    }

    // Qt reads the platform when the application object is made, so this must come before it. Any
    // value but xcb, or none, becomes offscreen.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    Shell::LogQtMessages();
    const QGuiApplication qt(argc, argv);
    WarnOfStaleContent(options);
    // Declared after the application, so it is destroyed before it.
    Tools::Playthrough play(options);
    return PlayScript(play, parser.isSet("strict"), parser.positionalArguments()[0]) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Drive(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "quillmere-drive: " << error.what() << '\n';
        return 1;
    }
}
