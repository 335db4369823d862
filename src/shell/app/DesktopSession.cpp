/*
 * Runs the window's event loop and ends it in order. A close event, a signal or the game's own
 * request only sets a flag; the Quit task, started before the loop, waits for one, hides the
 * window, lets the game finish its writes and then exits the loop.
 */
#include "shell/app/DesktopSession.h"

#include "engine/async/Wait.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/content/AssetSet.h"
#include "engine/scene/Viewport.h"
#include "ui/window/GameWindow.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>

#include <csignal>

namespace Shell {
namespace {

// A signal handler may do little more than set such a flag, so Quit polls it.
volatile std::sig_atomic_t signalled = 0;

/// Shrinks the window on a screen that is too low for it.
void FitOnScreen(QWindow& window) {
    constexpr int TitleBarHeight = 48;
    const int room = window.screen()->availableSize().height() - TitleBarHeight;
    if (room < window.height()) {
        // Scales width and height alike: with 768 usable pixels, room is 720, and the window
        // becomes 720 high with its proportions kept.
        window.resize((Engine::VirtualSize * (room / Engine::VirtualSize.height())).toSize());
    }
}

} // namespace

int DesktopSession::Run() {
    const Engine::AudioDevice speakers(Engine::Mixer::Current());
    for (const int signal : {SIGTERM, SIGINT}) {
        std::signal(signal, [](int) { signalled = 1; });
    }
    Engine::MainLoop::Current().OnQuitRequested.Subscribe(_owner, [this] { _quitWanted = true; });
    _owner.Start(Quit());

    QQuickWindow& window = Ui::GameWindow::Current().Window();
    window.installEventFilter(this);
    connect(&window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        SetPaused(visibility == QWindow::Hidden || visibility == QWindow::Minimized);
    });
    window.setIcon(QIcon(Engine::Shipped("art/app_icon")));
    FitOnScreen(window);
    window.show();

    // Otherwise Qt could leave the loop as soon as the window closes, before the writes are done.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return QGuiApplication::exec();
}

void DesktopSession::BringToFront() {
    QQuickWindow& window = Ui::GameWindow::Current().Window();
    // Only when minimised, since showNormal would also undo a maximised or full-screen window.
    if (window.visibility() == QWindow::Minimized) {
        window.showNormal();
    }
    window.raise();
    window.requestActivate();
}

bool DesktopSession::eventFilter(QObject*, QEvent* event) {
    _quitWanted |= event->type() == QEvent::Close;
    // False lets the event go on, so the window still closes. The flag is already set by then, and
    // hiding no longer pauses the game.
    return false;
}

void DesktopSession::SetPaused(bool paused) {
    // Once quitting has begun, the hidden window must not freeze the driver again.
    if (!_quitWanted) {
        _driver.Frozen = paused;
        Engine::MainLoop::Current().SetPaused(paused);
    }
}

Engine::Task<> DesktopSession::Quit() {
    co_await Engine::WaitUntil([this] { return _quitWanted || signalled; });
    // Also covers a signal, and has to precede hide(), whose visibility change calls SetPaused.
    _quitWanted = true;
    _driver.Frozen = false; // The writes' time limit has to run.
    Ui::GameWindow::Current().Window().hide();
    const Engine::Future<> prepared = _prepareToQuit();
    co_await Engine::WaitUntil([&] { return prepared.IsDone(); });
    QCoreApplication::exit();
}

} // namespace Shell
