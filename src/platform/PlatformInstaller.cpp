/*
 * Registers which class stands behind each platform interface. Code that asks the container for an
 * interface does not name the class, so exchanging an implementation means changing its line here.
 * The installer holds no state but the endpoints.
 */
#include "platform/PlatformInstaller.h"

#include "engine/container/Container.h"
#include "platform/account/PlayerAccountClient.h"
#include "platform/browser/DesktopBrowserAuth.h"
#include "platform/cloud/AnalyticsClient.h"
#include "platform/cloud/FunctionsClient.h"
#include "platform/cloud/KeyValueClient.h"
#include "platform/cloud/RemoteConfigClient.h"
#include "platform/database/RealtimeDatabaseClient.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/Haptics.h"
#include "platform/display/DesktopDisplay.h"
#include "platform/display/DesktopScreenSleep.h"
#include "platform/http/HttpClient.h"
#include "platform/push/TestPushService.h"
#include "platform/store/TestReviewManager.h"
#include "platform/store/TestStoreSignIn.h"
#include "platform/system/DesktopSystemApps.h"
#include "platform/websocket/WebSocketFactory.h"

namespace Platform {

// Static helpers reach such bindings through Locate, which resolves from the project's context, so
// they find these only when installed there.
void PlatformInstaller::InstallBindings(Engine::Container& container) const {
    // The only binding given a ready value and not a class, so the endpoints must be filled in
    // before this runs.
    container.BindSingle<Endpoints>(endpoints);
    container.BindSingle<IDevice, DesktopDevice>();
    container.BindSingle<IHaptics, DesktopHaptics>();
    container.BindSingle<IDisplay, DesktopDisplay>();
    container.BindSingle<IScreenSleep, DesktopScreenSleep>();
    container.BindSingle<IHttpClient, HttpClient>();
    container.BindSingle<IWebSocketFactory, WebSocketFactory>();
    container.BindSingle<IPlayerAccount, PlayerAccountClient>();
    container.BindSingle<IBrowserAuth, DesktopBrowserAuth>();
    // Store sign-in, reviews and push are bound to Test classes, unlike the desktop and client
    // classes around them.
    container.BindSingle<IStoreSignIn, TestStoreSignIn>();
    container.BindSingle<IReviewManager, TestReviewManager>();
    container.BindSingle<IPushService, TestPushService>();
    container.BindSingle<ISystemApps, DesktopSystemApps>();
    container.BindSingle<IRemoteConfig, RemoteConfigClient>();
    container.BindSingle<IKeyValueStore, KeyValueClient>();
    container.BindSingle<IFunctions, FunctionsClient>();
    container.BindSingle<IAnalytics, AnalyticsClient>();
    container.BindSingle<IRealtimeDatabase, RealtimeDatabaseClient>();
}

} // namespace Platform
