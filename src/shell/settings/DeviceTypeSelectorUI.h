#pragma once

#include "engine/async/Event.h"
#include "ui/base/UIComponent.h"
#include "ui/device/AndroidDeviceTypeProvider.h"

namespace Shell {

/// The settings screen's choice between the phone and the tablet layout.
class DeviceTypeSelectorUI : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")
    Q_PROPERTY(bool tablet READ IsTablet NOTIFY tabletChanged)

public:
    /// Where the choice is kept for the provider to read.
    static constexpr auto DeviceTypePrefKey = Ui::AndroidDeviceTypeProvider::DEVICE_TYPE_KEY;

    /// `reloadMenu` is what the restart prompt does.
    DeviceTypeSelectorUI(Engine::Action reloadMenu, Ui::DeviceTypeDetector& detector)
        : _reloadMenu(std::move(reloadMenu)), _detector(detector) {}

    bool IsTablet() const;
    Q_INVOKABLE void PhoneOn() { Choose(false); }
    Q_INVOKABLE void TabletOn() { Choose(true); }

Q_SIGNALS:
    void tabletChanged();

private:
    void OnDisabled() override;
    void Choose(bool tablet);
    /// The restart prompt that a change of layout leaves for when the screen goes.
    Engine::Action OnDeviceTypesChange() const;

    Engine::Action _reloadMenu;
    Ui::DeviceTypeDetector& _detector;
};

} // namespace Shell
