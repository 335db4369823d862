/*
 * Binds concrete services to the interfaces that the handlers take, such as
 * DefaultDeviceAuthService for IDeviceAuthService, along with the factories of interface elements.
 */
#include "accounts/AuthServiceInstaller.h"

#include "accounts/linking/AuthController.h"
#include "accounts/linking/UserDataManager.h"
#include "accounts/providers/AuthConstants.h"
#include "accounts/providers/DefaultDeviceAuthService.h"
#include "accounts/providers/GooglePlayAuthService.h"

namespace Accounts::AuthServiceInstaller {

void InstallBindings(Engine::Container& container) {
    container.BindTransient<AuthButtonHandler::Factory>();
    container.BindSingle<AuthButtonPlug::Factory>();
    container.BindSingle<IDeviceAuthService, DefaultDeviceAuthService>();
    container.BindSingle<GoogleAuthService>();
    // The name must equal the one in VKAuthHandler's constructor, Engine::Named<OIDCAuthService,
    // "vk">, or that handler asks for a binding that is not made here.
    container.BindNamed<OIDCAuthService>("vk", QString(AuthConstants::VKProviderId));
    container.BindSingle<IUserDataManager, UserDataManager>();
    container.BindSingle<IAuthService, GooglePlayAuthService>();
    container.BindSingle<AuthController::Factory>();
}

} // namespace Accounts::AuthServiceInstaller
