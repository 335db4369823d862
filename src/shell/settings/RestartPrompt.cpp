#include "shell/settings/RestartPrompt.h"

#include "engine/core/Runtime.h"
#include "engine/files/Preferences.h"
#include "ui/modal/ModalManager.h"

namespace Shell::RestartPrompt {
namespace {

struct PendingRestart {
    Engine::Action reloadMenu;
};

} // namespace

void Request(Engine::Action reloadMenu) {
    Engine::AppState<PendingRestart>().reloadMenu = std::move(reloadMenu);
}

void ShowIfRequested() {
    if (const Engine::Action reloadMenu = std::exchange(Engine::AppState<PendingRestart>().reloadMenu, {})) {
        Ui::ModalManager::Show("Auth.RebootScene", {{"OK", reloadMenu}});
        Engine::Preferences::Save();
    }
}

} // namespace Shell::RestartPrompt
