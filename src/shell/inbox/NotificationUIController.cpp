/*
 * Shows the unread news on a screen, then marks it as read.
 */
#include "shell/inbox/NotificationUIController.h"

#include "engine/localization/Localization.h"
#include "shell/inbox/NotificationService.h"

namespace Shell {

void NotificationUIController::Open() {
    const QString current = Engine::Localization::Language();
    std::vector<NotificationScreen::Message> messages;
    for (const NotificationService::Notification& notice : _notificationService.GetUnread()) {
        // A notice with only its title in the current language falls back for both texts, so both
        // are asked for in one language.
        const std::string language = (IsWrittenIn(notice, current) ? current : notice.language).toStdString();
        messages.push_back(
            {notice.date, Engine::TextOf(notice.title, language), Engine::TextOf(notice.body, language)});
    }
    _notificationScreenFactory.Create(std::move(messages), true);
    _notificationService.MarkAllAsRead();
    // The count notifies through this signal, so it comes after the marking.
    Q_EMIT opened();
}

int NotificationUIController::NotificationCount() const {
    return static_cast<int>(_notificationService.GetUnread().size());
}

} // namespace Shell
