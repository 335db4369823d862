/*
 * On the first frame the push service starts, and the notification permission is requested unless
 * it is held or was requested before.
 */
#pragma once

#include "engine/core/Config.h"
#include "engine/files/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "platform/push/IPushService.h"

namespace Shell {

/// Starts push notifications, and asks for the permission once in the life of an installation.
class PushNotificationInitialization : public Engine::SceneObject {
public:
    PushNotificationInitialization(const Engine::Config& config, Platform::IPushService& push)
        : _appId(config.Text("PushAppId")), _push(push) {}

private:
    static constexpr auto RequestedKey = "notif_perm_requested";
    static constexpr auto Permission = "android.permission.POST_NOTIFICATIONS";

    void OnFirstFrame() override {
        _push.Initialize(_appId);
        // A permission already held leaves the key unwritten, so a later run without it can still
        // ask once.
        if (Engine::Preferences::HasKey(RequestedKey) || _push.HasPermission(Permission)) {
            return;
        }
        _push.RequestPermission(Permission);
        // Written whatever the answer, and only its presence is tested.
        Engine::Preferences::SetInt(RequestedKey, 1);
        Engine::Preferences::Save();
    }

    QString _appId;
    Platform::IPushService& _push;
};

} // namespace Shell
