#pragma once

#include "platform/browser/IBrowserAuth.h"

namespace Platform {

/// The browser reaches the callback scheme by starting this program anew (see RegisterUrlScheme), and that second
/// process passes the URL to the running game over a socket which only this user can open.
class DesktopBrowserAuth final : public IBrowserAuth {
public:
    void StartSession(Engine::Owner& owner, const QString& url, const QString& callbackScheme,
                      Listener listener) override;

    /// The second process's part. Raises an error when no sign-in is waiting.
    static void Deliver(const QString& callbackScheme, const QString& url);
};

} // namespace Platform
