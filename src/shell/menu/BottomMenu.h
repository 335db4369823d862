#pragma once

#include "engine/container/Container.h"
#include "shell/menu/OfflineWindow.h"

namespace Ui {
class UIBuildGuard;
}

namespace Shell {

class BottomMenu : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the main menu")

public:
    BottomMenu(Ui::UIBuildGuard& guard, OfflineWindow::Factory& offlineWindow)
        : _guard(guard), _offlineWindow(offlineWindow) {}

    Q_INVOKABLE void OpenBonuses();
    Q_INVOKABLE void OpenAvatar();
    Q_INVOKABLE void OpenOffline() { _offlineWindow.Create(true); }

private:
    Ui::UIBuildGuard& _guard;
    OfflineWindow::Factory& _offlineWindow;
};

} // namespace Shell
