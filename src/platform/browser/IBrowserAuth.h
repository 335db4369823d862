#pragma once

#include "engine/async/Owner.h"

#include <QString>

#include <functional>

namespace Platform {

/// Signing in on a web page, in the system browser.
class IBrowserAuth {
public:
    enum ErrorCode { Cancelled = 1, NoBrowser, NoWayBack };

    /// One of the two is called, once, and may end the session.
    struct Listener {
        /// Told what reached the callback scheme. Anyone can send something there.
        std::function<void(const QString& url)> onCompleted;
        std::function<void(int code, const QString& message)> onError;
    };

    virtual ~IBrowserAuth() = default;

    /// Opens the page, and waits for the browser to be sent to a URL of the scheme. Ending `owner` cancels the session.
    virtual void StartSession(Engine::Owner& owner, const QString& url, const QString& callbackScheme,
                              Listener listener) = 0;
};

} // namespace Platform
