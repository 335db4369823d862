#pragma once

#include "ui/factories/UIFactory.h"

namespace Data {
struct LocalConfigService;
}

namespace Platform {
class ISystemApps;
}

namespace Shell {

/// What support asks for: the account, the device and the version.
class ToolsWindows : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    /// Lines to follow the template's own text; each begins with its line break.
    Q_PROPERTY(QString toolsText MEMBER ToolsText CONSTANT)

public:
    using Factory = Ui::UIFactory<ToolsWindows>;

    ToolsWindows(const Data::LocalConfigService& config, Platform::ISystemApps& system);

private:
    void OnCreated() override;

    Platform::ISystemApps& _system;
    QString ToolsText;
};

class ToolsCreator : public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")

public:
    explicit ToolsCreator(ToolsWindows::Factory& toolsWindows) : _toolsWindows(toolsWindows) {}

    Q_INVOKABLE void Open() { _toolsWindows.Create(true); }

private:
    ToolsWindows::Factory& _toolsWindows;
};

} // namespace Shell
