/*
 * Keeps at most one pending prompt in the application's state: Request overwrites it, and
 * ShowIfRequested takes it out and runs it.
 */
#include "shell/settings/RestartPrompt.h"

#include "engine/core/Runtime.h"
#include "engine/files/Preferences.h"
#include "ui/modal/ModalManager.h"

namespace Shell::RestartPrompt {
namespace {

struct PendingRestart {
    Engine::Action prompt;
};

} // namespace

// `reloading` is captured as a bare pointer and read only when "OK" is pressed, so its text must
// live that long, as a string literal does.
Engine::Action Prompt(const char* reloading, Engine::Action reloadMenu) {
    return [reloading, reloadMenu = std::move(reloadMenu)] {
        Ui::ModalManager::Show("Auth.RebootScene", {{"OK", [reloading, reloadMenu] {
                                                         Engine::Log::Info("{0}", reloading);
                                                         reloadMenu();
                                                     }}});
    };
}

void Request(Engine::Action prompt) {
    Engine::AppState<PendingRestart>().prompt = std::move(prompt);
}

void ShowIfRequested() {
    // The slot is emptied before the prompt runs, so a second call finds nothing to show.
    if (const Engine::Action prompt = std::exchange(Engine::AppState<PendingRestart>().prompt, {})) {
        prompt();
        Engine::Preferences::Save();
    }
}

} // namespace Shell::RestartPrompt
