#pragma once

#include "shell/inbox/NotificationScreen.h"

namespace Shell {

class NotificationService;

/// The menu's bell. It works for as long as there is unread news.
class NotificationUIController : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the main menu")
    Q_PROPERTY(int notificationCount READ NotificationCount NOTIFY opened)

public:
    NotificationUIController(NotificationService& notificationService, NotificationScreen::Factory& screenFactory)
        : _notificationService(notificationService), _notificationScreenFactory(screenFactory) {}

    Q_INVOKABLE void Open();

Q_SIGNALS:
    void opened();

private:
    int NotificationCount() const;

    NotificationService& _notificationService;
    NotificationScreen::Factory& _notificationScreenFactory;
};

} // namespace Shell
