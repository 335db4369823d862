/*
 * Shows a list of messages that is fixed when the screen is made, with one element for each
 * message.
 */
#pragma once

#include "shell/inbox/NotificationMessageElement.h"
#include "ui/factories/UIFactory.h"

namespace Shell {

/// The inbox.
class NotificationScreen : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    // OnCreated unpacks the fields by position, and all three are strings. Reordering them would
    // still compile but put texts in the wrong places.
    struct Message {
        QString date;
        QString title;
        QString body;
    };

    using Factory = Ui::UIFactory<std::vector<Message>, NotificationScreen>;

    NotificationScreen(std::vector<Message> messages, NotificationMessageElement::Factory& elementFactory)
        : _messages(std::move(messages)), _notificationMessageElementFactory(elementFactory) {}

    bool IsScreen() const override { return true; }

private:
    void OnCreated() override {
        // Elements appear in the order of the list; an empty list creates none.
        for (const auto& [date, title, body] : _messages) {
            _notificationMessageElementFactory.Create(date, title, body, &Child("messages"));
        }
    }

    std::vector<Message> _messages;
    // Held by reference, so the factory must outlive the screen.
    NotificationMessageElement::Factory& _notificationMessageElementFactory;
};

} // namespace Shell
