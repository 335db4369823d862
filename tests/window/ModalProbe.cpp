// Shows one modal in a real window, prints where its button is, and exits when the modal has been closed.

#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "shell/app/DesktopSession.h"
#include "ui/base/UICanvas.h"
#include "ui/modal/ModalFactory.h"
#include "ui/modal/ModalManager.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <iostream>

namespace {

Engine::Task<> Probe() {
    // The pointer turns null when the modal is destroyed, and the second wait ends on that. The
    // button reference is valid only as long as the modal is.
    const QPointer modal = Ui::ModalManager::Show("Получите 5 <sprite name=\"coin\"> в подарок",
                                                  {{"Забрать", [] { std::cout << "clicked" << std::endl; }}});
    const QQuickItem& button = modal->Child("modalButton0");
    // Before the window is exposed and the modal fully opaque, the printed place could be wrong or
    // not yet clickable.
    co_await Engine::WaitUntil([&] { return button.window()->isExposed() && modal->Item().opacity() == 1; });
    const QPoint centre = button.mapToGlobal(button.boundingRect().center()).toPoint();
    // Flushed by endl, so that a program reading through a pipe gets the place while this one is
    // still waiting.
    std::cout << centre.x() << ' ' << centre.y() << std::endl;

    co_await Engine::WaitUntil([&] { return !modal; });
    Engine::MainLoop::Current().RequestQuit();
}

} // namespace

int main(int argc, char** argv) {
    const QGuiApplication qt(argc, argv);
    // Declared before the runtime and so destroyed after it, which keeps the folder in place while
    // the runtime uses it.
    const QTemporaryDir folder;
    const Engine::SystemClock clock;
    Engine::Runtime runtime(folder.path(), clock, 1);
    Engine::Scene& project = runtime.Scenes().Project();
    project.Context().BindNewObject<Ui::UICanvas>();
    project.Context().BindTransient<Ui::ModalFactory>();
    project.Context().BindNewObject<Ui::ModalManager>();
    project.Open();
    // Started only after the bindings and Open, since Probe calls ModalManager at once.
    project.Root().Start(Probe());
    return Shell::DesktopSession([] { return Engine::Ready(); }).Run();
}
