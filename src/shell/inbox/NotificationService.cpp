/*
 * Works out which remote notices a signed-in player has not read yet, and records when they have
 * been. Initialize loads the read ids from the cloud store and then the notices from the remote
 * configuration, and Consider filters those by language, account age and read status. What passes
 * waits in _unreadNotifications until MarkAllAsRead moves the ids to _readStatus and starts a
 * save. Errors in loading and saving are logged and not passed on.
 */
#include "shell/inbox/NotificationService.h"

#include "data/settings/LocalConfigService.h"
#include "engine/async/Wait.h"
#include "engine/json/JsonText.h"
#include "engine/localization/Localization.h"
#include "platform/account/IPlayerAccount.h"
#include "platform/cloud/IKeyValueStore.h"
#include "platform/cloud/IRemoteConfig.h"

namespace Shell {
namespace {

using Engine::DateTime;
using Engine::Json;
using Engine::Member;

// Applies to each load separately, so the two in Initialize may take up to 5 + 5 = 10 together.
// Saving has no limit.
constexpr double TimeLimit = 5;

DateTime CreationTime(const Platform::PlayerInfo& info) {
    using std::chrono::milliseconds;
    return info.createdAt
               ? DateTime::FromUnixMilliseconds(floor<milliseconds>(info.createdAt->time_since_epoch()).count())
               : DateTime();
}

void WarnOfLoad(const std::exception& error) {
    Engine::Log::Warning("Cloud Save Load Error: {0}", error.what());
}

} // namespace

// Title and body must both have a string for the language. With a title in "en" and "de" but a
// body only in "en", the notice counts as written in "en" and not in "de".
bool IsWrittenIn(const NotificationService::Notification& notice, const QString& language) {
    const std::string key = language.toStdString();
    return Member(notice.title, key).is_string() && Member(notice.body, key).is_string();
}

Engine::Task<> NotificationService::Initialize() {
    if (_account.IsSignedIn()) {
        // The read status has to come first, because Consider checks each notice's id against it.
        co_await LoadCloudSaveStatus();
        co_await LoadRemoteNotifications();
    }
}

void NotificationService::Reset() {
    _readStatus = Json::object();
    _unreadNotifications.clear();
}

void NotificationService::MarkAllAsRead() {
    // The exchange empties the unread list at once, without waiting for the save. If that save
    // fails, the marks still stand in _readStatus.
    for (const Notification& notice : std::exchange(_unreadNotifications, {})) {
        _readStatus[notice.id.toStdString()] = true;
    }
    _owner.Start(SaveReadStatus());
}

Engine::Task<> NotificationService::LoadCloudSaveStatus() {
    try {
        if (const auto stored = co_await Engine::WithTimeout(_cloudSave.Load(_notificationStatusKey), TimeLimit)) {
            const QString text = Engine::AsText(*stored);
            _readStatus = text.isEmpty() ? Json::object() : Engine::ParseJson(text);
            // Text that parses but is no object is treated like a failed load: the handler below
            // starts again from an empty object, which Consider and MarkAllAsRead rely on.
            if (!_readStatus.is_object()) {
                throw Engine::Error("The read status is not a JSON object.");
            }
        }
    } catch (const std::exception& error) {
        WarnOfLoad(error);
        _readStatus = Json::object();
    }
}

Engine::Task<> NotificationService::LoadRemoteNotifications() {
    // Notices belong to one version of the program: AppVersion "1.2" looks up "notifications.1.2".
    const QString key = "notifications." + _localConfigService.AppVersion;
    // Cleared before the first wait, so loading again does not add to an earlier list.
    _unreadNotifications.clear();
    try {
        const DateTime accountDate = CreationTime(co_await Engine::WithTimeout(_account.FetchInfo(), TimeLimit));
        if (!_remoteConfig.HasKey(key)) {
            Engine::Log::Info("The key {0} was not found in Remote Config", key);
            co_return;
        }
        const Json notices = Engine::ParseJson(_remoteConfig.GetJson(key));
        if (!notices.is_array()) {
            throw Engine::Error("{0} is not a list of notices.", key);
        }
        for (const Json& notice : notices) {
            // An error thrown for one notice ends the loop. Those already queued stay, and those
            // after it are not looked at.
            Consider(notice, accountDate);
        }
    } catch (const std::exception& error) {
        WarnOfLoad(error);
    }
}

void NotificationService::Consider(const Json& json, DateTime accountDate) {
    Notification notice{Engine::AsText(Member(json, "id")), Engine::TextOf(json, "date"), Member(json, "title"),
                        Member(json, "body"), Engine::Localization::Language()};
    if (!IsWrittenIn(notice, notice.language)) {
        return;
    }
    if (const auto date = DateTime::Parse(notice.date)) {
        // An account created on or after the notice's day counts as new, and gets the notice only
        // if onlyNewPlayers is true; older accounts get only the others. For a notice of 10 May,
        // an account of 12 May needs the flag set and one of 1 May needs it unset. A date that
        // cannot be parsed skips this test.
        const bool isNewPlayer = accountDate.Date() >= date->Date();
        if (isNewPlayer != (Member(json, "onlyNewPlayers") == true)) {
            return;
        }
        if (isNewPlayer) {
            // A new player sees the day the account was created, 12 May in that example, instead
            // of the notice's own date.
            notice.date = accountDate.Format(DateTime::Day);
        }
    }
    if (Member(json, "id").is_null()) {
        throw Engine::Error("A notice has no id.");
    }
    if (!_readStatus.contains(notice.id.toStdString())) {
        _unreadNotifications.push_back(std::move(notice));
    }
}

Engine::Task<> NotificationService::SaveReadStatus() {
    try {
        co_await _cloudSave.Save(_notificationStatusKey, Engine::ToText(_readStatus));
    } catch (const std::exception& error) {
        Engine::Log::Warning("Cloud Save Save Error: {0}", error.what());
    }
}

} // namespace Shell
