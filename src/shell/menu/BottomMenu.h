/*
 * Gives QML the actions of the bottom bar. The guard and both factories are held by reference, so
 * they must outlive the bar; the avatar action needs none of them.
 */
#pragma once

#include "economy/bonus/BonusMenu.h"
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
    BottomMenu(Ui::UIBuildGuard& guard, Economy::BonusMenu::Factory& bonusMenu, OfflineWindow::Factory& offlineWindow)
        : _guard(guard), _bonusMenu(bonusMenu), _offlineWindow(offlineWindow) {}

    Q_INVOKABLE void OpenBonuses();
    Q_INVOKABLE void OpenAvatar();
    Q_INVOKABLE void OpenOffline() { _offlineWindow.Create(true); }

private:
    Ui::UIBuildGuard& _guard;
    Economy::BonusMenu::Factory& _bonusMenu;
    OfflineWindow::Factory& _offlineWindow;
};

} // namespace Shell
