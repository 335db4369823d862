#pragma once

#include <QString>

namespace Platform {

/// What the game asks of the system it runs on, and of that system's other programs.
class ISystemApps {
public:
    virtual ~ISystemApps() = default;

    /// A web page in the browser, or a "mailto:" link in the mail program.
    virtual void OpenURL(const QString& url) = 0;
    virtual void CopyToClipboard(const QString& text) = 0;

    virtual QString PlatformName() const = 0;
    /// The package that installed the game; empty when none did.
    virtual QString InstallerName() const = 0;
};

} // namespace Platform
