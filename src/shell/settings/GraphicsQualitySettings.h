#pragma once

#include "data/settings/SettingsManager.h"

namespace Shell {

/// The choice is stored and shown; nothing is drawn differently for it.
class GraphicsQualitySettings : public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")
    Q_PROPERTY(QString qualityKey READ QualityKey NOTIFY changed)

public:
    Q_INVOKABLE void ChangeGraphicsQuality() {
        currentQuality() = !currentQuality();
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    static bool& currentQuality() { return Data::SettingsManager::SettingsData().graphicsQuality; }
    static QString QualityKey() { return currentQuality() ? "HighGraphic" : "LowGraphic"; }
};

} // namespace Shell
