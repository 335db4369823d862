/*
 * Passes links and clipboard text to the desktop through Qt, and gives fixed answers about the
 * platform and installer.
 */
#pragma once

#include "engine/core/Log.h"
#include "platform/http/Url.h"
#include "platform/system/ISystemApps.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace Platform {

class DesktopSystemApps final : public ISystemApps {
public:
    void OpenURL(const QString& url) override {
        if (!QDesktopServices::openUrl(QUrl(url))) {
            // The link may carry keys in its query, so only the part before it is logged.
            Engine::Log::Warning("No program opens {0}", WithoutQuery(url));
        }
    }

    void CopyToClipboard(const QString& text) override { QGuiApplication::clipboard()->setText(text); }

    QString PlatformName() const override { return "Linux"; }
    QString InstallerName() const override { return {}; }
};

} // namespace Platform
