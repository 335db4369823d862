#pragma once

#include <QSize>

#include <optional>

namespace Platform {

/// The device's screen, and how the system wants it to look.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    virtual QSize Pixels() const = 0;
    /// 0 when the system does not say.
    virtual double DotsPerInch() const = 0;
    /// Nothing when the system does not say.
    virtual std::optional<bool> IsDarkMode() const = 0;
};

} // namespace Platform
