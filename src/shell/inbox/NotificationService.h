#pragma once

#include "accounts/login/INewsInbox.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"

namespace Data {
struct LocalConfigService;
}

namespace Platform {
class IKeyValueStore;
class IPlayerAccount;
class IRemoteConfig;
} // namespace Platform

namespace Shell {

/// The news that the signed-in player has not read. A failure to load or save it is only logged.
class NotificationService final : public Accounts::INewsInbox {
public:
    struct Notification {
        QString id;
        QString date;
        /// Texts by the name of their language.
        Engine::Json title;
        Engine::Json body;
        /// The language it was accepted in, and so one that it has both texts for.
        QString language;
    };

    NotificationService(const Data::LocalConfigService& localConfigService, Platform::IPlayerAccount& account,
                        Platform::IRemoteConfig& remoteConfig, Platform::IKeyValueStore& cloudSave)
        : _localConfigService(localConfigService),
          _account(account),
          _remoteConfig(remoteConfig),
          _cloudSave(cloudSave) {}

    Engine::Task<> Initialize() override;
    void Reset() override;

    const std::vector<Notification>& GetUnread() const { return _unreadNotifications; }
    void MarkAllAsRead();

private:
    Engine::Task<> LoadCloudSaveStatus();
    Engine::Task<> LoadRemoteNotifications();
    void Consider(const Engine::Json& notice, Engine::DateTime accountDate);
    Engine::Task<> SaveReadStatus();

    const Data::LocalConfigService& _localConfigService;
    Platform::IPlayerAccount& _account;
    Platform::IRemoteConfig& _remoteConfig;
    Platform::IKeyValueStore& _cloudSave;
    /// A notice is read when its id is a key, whatever the value.
    Engine::Json _readStatus = Engine::Json::object();
    std::vector<Notification> _unreadNotifications;
    /// The cloud key of the read status.
    const QString _notificationStatusKey = "notification_status";
    Engine::Owner _owner;
};

/// Whether a notice's title and body both have a text in the language.
bool IsWrittenIn(const NotificationService::Notification& notice, const QString& language);

} // namespace Shell
