/*
 * Backs a QML switch whose state lives in the shared settings data, so this object keeps no copy
 * of it.
 */
#pragma once

#include "data/settings/SettingsManager.h"
#include "shell/menu/OfflineWindow.h"

namespace Shell {

/// Allows reading without a connection, and explains how when it is switched on.
class SettingsOfflineMode : public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")
    Q_PROPERTY(bool isOn READ OfflineMode NOTIFY changed)

public:
    explicit SettingsOfflineMode(OfflineWindow::Factory& offlineWindow) : _offlineWindow(offlineWindow) {}

    // Switching on opens the window each time, even if the setting was on already. The value is
    // only stored in memory here, not saved.
    Q_INVOKABLE void Switch(bool on) {
        if (on) {
            _offlineWindow.Create();
        }
        OfflineMode() = on;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    // Returns a reference, so that it serves both the property's read and the assignment in
    // Switch.
    static bool& OfflineMode() { return Data::SettingsManager::SettingsData().offlineMode; }

    OfflineWindow::Factory& _offlineWindow;
};

} // namespace Shell
