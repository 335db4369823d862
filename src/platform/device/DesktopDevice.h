#pragma once

#include "platform/device/IDevice.h"

namespace Platform {

struct Endpoints;

/// A desktop has no identifier to offer, so one is drawn at random and kept in the data folder.
class DesktopDevice final : public IDevice {
public:
    explicit DesktopDevice(const Endpoints& endpoints);

    QString Id() override;
    QString Fingerprint() override;
    Reachability NetworkReachability() const override;

private:
    bool _servicesAreLocal;
    QString _id;
};

} // namespace Platform
