#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class Config;
}

namespace Platform {
class ISystemApps;
}

namespace Shell {

/// The community, legal and support links, by their keys under "links" in the configuration.
class ButtonOpenURL : public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")
    /// Those that have an address.
    Q_PROPERTY(QStringList links READ Links CONSTANT)

public:
    ButtonOpenURL(const Engine::Config& config, Platform::ISystemApps& system) : _config(config), _system(system) {}

    Q_INVOKABLE void Open(const QString& link) const;

private:
    QStringList Links() const;
    QString Address(const QString& link) const;
    QString SupportSubject() const;

    const Engine::Config& _config;
    Platform::ISystemApps& _system;
};

namespace SendEmail {

/// Begins a letter to the studio, without a subject.
void Send(const Engine::Config& config, Platform::ISystemApps& system);

} // namespace SendEmail
} // namespace Shell
