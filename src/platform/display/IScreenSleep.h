#pragma once

namespace Platform {

class IScreenSleep {
public:
    virtual ~IScreenSleep() = default;

    /// While this is on the screen stays lit, however long nobody touches it. Off, the system's own setting holds.
    virtual void SetNeverSleep(bool on) = 0;
};

} // namespace Platform
