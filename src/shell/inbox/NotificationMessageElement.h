/*
 * Carries the date, title and body of one letter from its factory to QML, which reads them as
 * properties.
 */
#pragma once

#include "ui/factories/ComponentFactory.h"

namespace Shell {

/// One letter of the inbox.
class NotificationMessageElement : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString date MEMBER _date CONSTANT)
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(QString body MEMBER _body CONSTANT)

public:
    using Factory = Ui::ComponentFactory<QString, QString, QString, NotificationMessageElement>;

    NotificationMessageElement(QString date, QString title, QString body)
        : _date(std::move(date)), _title(std::move(title)), _body(std::move(body)) {}

private:
    // Declared CONSTANT to QML, so these three must not change after construction: no signal would
    // tell a binding to read them again.
    QString _date;
    QString _title;
    QString _body;
};

} // namespace Shell
