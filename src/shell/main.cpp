/*
 * Starts the game, or passes the start on to one that is already running. Play() parses the
 * options and first deals with the starts that need no window, which are help and a sign-in
 * address. Otherwise it sets up Qt, takes the lock on the data folder and runs the session; if
 * another game holds the lock, the arguments go to that one instead. Standard exceptions that
 * reach main() become a message and exit code 1.
 */
#include "platform/browser/DesktopBrowserAuth.h"
#include "platform/browser/UrlScheme.h"
#include "platform/device/IDevice.h"
#include "shell/app/Application.h"
#include "shell/app/DataFolderLock.h"
#include "shell/app/DesktopSession.h"
#include "shell/app/QtMessages.h"
#include "shell/app/StartFailure.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>

#include <iostream>

namespace {

constexpr auto Usage = R"(Usage: quillmere [--config FILE] [--data-dir DIR] [--content PACKED]

  --config FILE     overrides single keys of config/default.json
  --data-dir DIR    where saves, settings and downloads are kept
  --content PACKED  the packed content that the embedded services host
  --open-url URL    hands a sign-in over to the running game; the browser does this

A second start on the data folder of a running game brings that game to the front, and ends.
)";

/// Qt would abort with a page of advice.
void RequireDisplay() {
    // One of the three is enough: QT_QPA_PLATFORM=offscreen passes with neither display variable
    // set.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
        throw Engine::Error("there is no display to open a window on; quillmere-drive plays without one");
    }
}

int Play(int argc, char** argv) {
    QCommandLineParser parser;
    parser.addOption({Platform::OpenUrlOption, {}, "URL"});
    Shell::Options options = Shell::Options::Parse(parser, argc, argv);
    // Comes before the check of positional arguments, so --help with a stray word still prints the
    // usage and returns 0.
    if (parser.isSet("help")) {
        std::cout << Usage;
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw Engine::Error("unexpected argument \"{0}\"; --help lists the options", parser.positionalArguments()[0]);
    }
    if (parser.isSet(Platform::OpenUrlOption)) {
        // A QCoreApplication opens no window, so a sign-in can be delivered even where
        // RequireDisplay() would throw.
        const QCoreApplication qt(argc, argv);
        Platform::DesktopBrowserAuth::Deliver(Platform::AppId, parser.value(Platform::OpenUrlOption));
        std::cout << "quillmere: the sign-in was handed over to the game that waits for it\n";
        return 0;
    }

    RequireDisplay();
    Shell::LogQtMessages();
    const QGuiApplication qt(argc, argv);
    if (options.dataFolder.isEmpty()) {
        options.dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quillmere";
    }
    // Declared before the game so that it is destroyed after it: the lock is held until the game
    // object is gone.
    std::unique_ptr<Shell::DataFolderLock> lock;
    try {
        lock = Shell::DataFolderLock::Take(options.dataFolder);
    } catch (const Shell::UnwritableDataFolder& error) {
        std::cerr << "quillmere: " << error.what() << std::endl;
        Shell::ShowStartFailure(error, options.dataFolder);
        return 1;
    }
    // An empty lock means that another game holds the folder, while a folder that can't be written
    // raises the exception above.
    if (!lock) {
        // mid(1) drops the program's name and leaves the arguments.
        Shell::DataFolderLock::HandOver(options.dataFolder, QCoreApplication::arguments().mid(1));
        std::cout << "quillmere: the game is already running on " << options.dataFolder.toStdString()
                  << Shell::DataFolderLock::HolderOf(options.dataFolder).toStdString()
                  << "; this start was handed over to it\n";
        return 0;
    }

    const Engine::SystemClock clock;
    Shell::Application game(options, clock, std::random_device()());
    lock->onHandedOver = [](const QStringList&) { Shell::DesktopSession::BringToFront(); };
    return Shell::DesktopSession([&] { return game.PrepareToQuit(); }).Run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Play(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "quillmere: " << error.what() << '\n';
        return 1;
    }
}
