#pragma once

#include "ui/factories/ComponentFactory.h"
#include "ui/modal/ModalManager.h"

namespace Accounts {

/// Stands in for the providers' buttons while there is no account to link them to.
class AuthButtonPlug : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = Ui::ComponentFactory<AuthButtonPlug>;

    Q_INVOKABLE void OnButtonClicked() const { Ui::ModalManager::Show("Auth.Plug", {{"OK"}}); }
};

} // namespace Accounts
