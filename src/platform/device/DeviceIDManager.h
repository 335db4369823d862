#pragma once

#include "platform/Locate.h"
#include "platform/device/IDevice.h"

namespace Platform {

struct DeviceIDManager {
    static QString GetDeviceID() { return Locate<IDevice>().Id(); }
};

} // namespace Platform
