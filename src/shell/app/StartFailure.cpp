/*
 * Puts up a modal on a data folder that cannot be used, by starting a small runtime with only what
 * modals need. ShowStartFailure binds the canvas and the modal classes into the project scene,
 * opens it, requests the modal and runs a desktop session, which the Exit button ends through the
 * main loop.
 */
#include "shell/app/StartFailure.h"

#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "shell/app/DesktopSession.h"
#include "ui/base/UICanvas.h"
#include "ui/modal/ModalFactory.h"
#include "ui/modal/ModalManager.h"

#include <QGuiApplication>

namespace Shell {
namespace {

// Leaving the switch, as Other does, gives the general text, so a fault without a case of its own
// still gets a key.
QString BodyKey(Data::StorageFault fault) {
    switch (fault) {
    case Data::StorageFault::NoSpace:
        return "Storage.CannotStart.NoSpace";
    case Data::StorageFault::NoPermission:
        return "Storage.CannotStart.NoPermission";
    case Data::StorageFault::Other:
        break;
    }
    return "Storage.CannotStart.Failed";
}

} // namespace

void ShowStartFailure(const UnwritableDataFolder& error, const QString& folder) {
    if (QGuiApplication::platformName() == "offscreen") {
        return;
    }
    // Only the modal runs, and it writes nothing to the folder.
    const Engine::SystemClock clock;
    Engine::Runtime runtime(folder, clock, 1);
    // No settings are read on this path, so the language comes from the system.
    Engine::Localization::SetLanguage(Engine::Localization::SystemLanguage());
    Engine::Scene& project = runtime.Scenes().Project();
    project.Context().BindNewObject<Ui::UICanvas>();
    project.Context().BindTransient<Ui::ModalFactory>();
    project.Context().BindNewObject<Ui::ModalManager>();
    project.Open();
    const auto quit = [] { Engine::MainLoop::Current().RequestQuit(); };
    Ui::ModalManager::Show(Ui::ModalManager::DefaultIdentifier,
                           {.Title = "Storage.CannotStart", .Body = BodyKey(error.fault), .Error = folder},
                           {{"Exit", quit}});
    // Blocks until the window is closed. The runtime and the clock are locals declared earlier, so
    // they outlive the session that uses them.
    DesktopSession([] { return Engine::Ready(); }).Run();
}

} // namespace Shell
