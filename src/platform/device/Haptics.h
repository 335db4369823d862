#pragma once

#include "engine/core/Log.h"

namespace Platform {

class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// The device's usual single vibration.
    virtual void Vibrate() = 0;
};

/// A desktop has no motor.
class DesktopHaptics final : public IHaptics {
public:
    void Vibrate() override { Engine::Log::Info("[Haptics] Vibrate."); }
};

} // namespace Platform
