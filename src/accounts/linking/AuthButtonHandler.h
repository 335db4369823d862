/*
 * Holds the label and the click action of one sign-in button and changes the two together, so that
 * the text shown matches what a click does. The owner first creates the button with its key and
 * then calls SetAuthButtonState, here and after each change of the link; QML rereads the label on
 * `changed`.
 */
#pragma once

#include "engine/async/Event.h"
#include "ui/factories/ComponentFactory.h"

namespace Accounts {

enum class ButtonState { ReadyToLogin, LoggedIn };

/// One provider's button. Its key, such as "Google", also names its icon.
class AuthButtonHandler : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString key MEMBER _buttonKey CONSTANT)
    Q_PROPERTY(QString labelKey MEMBER _labelKey NOTIFY changed)

public:
    using Factory = Ui::ComponentFactory<QString, AuthButtonHandler>;

    explicit AuthButtonHandler(QString key) : _buttonKey(std::move(key)) {}

    // With the key "VK", ReadyToLogin gives the label "Auth.VK.ReadyToLogin", while LoggedIn gives
    // "Auth.LoggedIn" for any key.
    void SetAuthButtonState(ButtonState state, Engine::Action buttonClickEvent) {
        _labelKey =
            state == ButtonState::LoggedIn ? "Auth.LoggedIn" : Engine::Format("Auth.{0}.ReadyToLogin", _buttonKey);
        _onClick = std::move(buttonClickEvent);
        Q_EMIT changed();
    }

    // Before the first SetAuthButtonState there is no action, and a click does nothing.
    Q_INVOKABLE void Click() const {
        if (_onClick) {
            _onClick();
        }
    }

Q_SIGNALS:
    void changed();

private:
    QString _buttonKey;
    QString _labelKey;
    Engine::Action _onClick;
};

} // namespace Accounts
