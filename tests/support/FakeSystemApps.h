#pragma once

#include "platform/system/ISystemApps.h"

#include <QStringList>

namespace Tests {

/// Keeps what the game hands to the system.
struct FakeSystemApps final : Platform::ISystemApps {
    FakeSystemApps() = default;
    /// To take the place of one that is bound already.
    explicit FakeSystemApps(ISystemApps&) {}

    void OpenURL(const QString& url) override { opened += url; }
    void CopyToClipboard(const QString& text) override { clipboard = text; }
    QString PlatformName() const override { return "Android"; }
    QString InstallerName() const override { return installer; }

    QStringList opened;
    QString clipboard;
    QString installer;
};

} // namespace Tests
