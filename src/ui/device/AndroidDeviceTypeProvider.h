#pragma once

#include "ui/device/DeviceTypeDetector.h"

namespace Platform {
class IDisplay;
}

namespace Ui {

/// Goes by the player's choice, or else by the screen's diagonal.
class AndroidDeviceTypeProvider : public IDeviceTypeProvider {
public:
    /// The preference that holds the choice: "tablet" or "phone".
    static constexpr auto DEVICE_TYPE_KEY = "device_type";

    explicit AndroidDeviceTypeProvider(Platform::IDisplay& display) : _display(display) {}

    bool IsTablet() const override;

private:
    const Platform::IDisplay& _display;
};

} // namespace Ui
