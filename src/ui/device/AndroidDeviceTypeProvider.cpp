/*
 * Decides between tablet and phone from a stored choice or, without one, from the screen's size.
 */
#include "ui/device/AndroidDeviceTypeProvider.h"

#include "engine/files/Preferences.h"
#include "platform/display/IDisplay.h"

#include <cmath>

namespace Ui {

bool AndroidDeviceTypeProvider::IsTablet() const {
    constexpr double SmallestTabletInches = 8;

    // "Tablet" in any letter case gives true; any other stored text means phone.
    if (Engine::Preferences::HasKey(DEVICE_TYPE_KEY)) {
        return Engine::Preferences::GetString(DEVICE_TYPE_KEY).toLower() == "tablet";
    }
    const double dpi = _display.DotsPerInch();
    const QSize pixels = _display.Pixels();
    // 1600 by 2560 pixels at 320 dpi is about 9.4 inches, a tablet. A dpi of 0 counts as a phone.
    return dpi > 0 && std::hypot(pixels.width(), pixels.height()) / dpi >= SmallestTabletInches;
}

} // namespace Ui
