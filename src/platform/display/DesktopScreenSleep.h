#pragma once

#include "platform/display/IScreenSleep.h"

namespace Platform {

/// Holds the desktop's screen saver off. Without one to ask, it does nothing.
class DesktopScreenSleep final : public IScreenSleep {
public:
    void SetNeverSleep(bool on) override;
};

} // namespace Platform
