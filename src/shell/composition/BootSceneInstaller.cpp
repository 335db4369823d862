/*
 * Registers the factories of the debug console and the authentication screen, and both the online
 * and the offline authentication, so that either can be resolved during boot.
 */
#include "shell/composition/BootSceneInstaller.h"

#include "accounts/login/OfflinePlayerAuth.h"
#include "accounts/login/OnlinePlayerAuth.h"
#include "shell/tools/DebugConsole.h"

namespace Shell::BootSceneInstaller {

void InstallBindings(Engine::Container& container) {
    container.BindSingle<DebugConsole::Factory>();
    container.BindSingle<Accounts::AuthScreen::Factory>();
    container.BindSingle<Accounts::OnlinePlayerAuth>();
    container.BindSingle<Accounts::OfflinePlayerAuth>();
}

} // namespace Shell::BootSceneInstaller
