#pragma once

#include "engine/container/Container.h"

namespace Ui {

class IDeviceTypeProvider {
public:
    virtual ~IDeviceTypeProvider() = default;
    virtual bool IsTablet() const = 0;
};

/// Remembers whether the menus are laid out for a tablet. Initialize asks again.
class DeviceTypeDetector : public Engine::IStartable {
public:
    explicit DeviceTypeDetector(IDeviceTypeProvider& provider) : _provider(provider) {}

    void Initialize() override { _isTablet = _provider.IsTablet(); }
    bool IsTablet() const { return _isTablet; }

private:
    const IDeviceTypeProvider& _provider;
    bool _isTablet = false;
};

} // namespace Ui
