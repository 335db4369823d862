#pragma once

#include "ui/modal/ModalManager.h"

namespace Ui {

/// For a button whose feature is still to come: `onClicked: InDevelopingPopUp.Show()`.
class InDevelopingPopUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void Show() const { ModalManager::Show("Development", {{"ОК"}}); }
};

} // namespace Ui
