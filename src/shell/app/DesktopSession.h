#pragma once

#include "engine/async/Task.h"
#include "engine/core/RealTimeDriver.h"

namespace Shell {

/// Runs the current game in a desktop window, in real time. Hiding or minimising the window pauses it; closing it,
/// SIGTERM, SIGINT and the game's own request end it.
class DesktopSession : private QObject {
public:
    /// The session ends when the future that `prepareToQuit` gives is done.
    explicit DesktopSession(std::function<Engine::Future<>()> prepareToQuit)
        : _prepareToQuit(std::move(prepareToQuit)) {}

    /// Shows the window and returns the exit code.
    int Run();
    /// Shows the window again if it was minimised, and asks the desktop to put it in front.
    static void BringToFront();

private:
    bool eventFilter(QObject* window, QEvent* event) override;
    void SetPaused(bool paused);
    Engine::Task<> Quit();

    std::function<Engine::Future<>()> _prepareToQuit;
    bool _quitWanted = false;
    Engine::RealTimeDriver _driver;
    Engine::Owner _owner;
};

} // namespace Shell
