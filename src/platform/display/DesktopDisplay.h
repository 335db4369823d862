#pragma once

#include "platform/display/IDisplay.h"

namespace Platform {

class DesktopDisplay : public IDisplay {
public:
    QSize Pixels() const override;
    /// A monitor's size says nothing about the window's, so none is reported.
    double DotsPerInch() const override { return 0; }
    std::optional<bool> IsDarkMode() const override;
};

} // namespace Platform
