#pragma once

#include "engine/async/Event.h"

namespace Platform {

/// One websocket connection. Its notices are raised on the main loop, and their handlers may destroy it.
class IWebSocket {
public:
    enum class State { Connecting, Open, Closing, Closed };

    virtual ~IWebSocket() = default;

    virtual void Connect() = 0;
    /// Raises an error unless the connection is open.
    virtual void Send(const QString& text) = 0;
    /// A normal closure, without a reason.
    virtual void Close() = 0;
    virtual State ReadyState() const = 0;

    Engine::Event<> OnOpen;
    Engine::Event<> OnClose;
    Engine::Event<const QString&> OnError;
    /// A binary frame is read as UTF-8.
    Engine::Event<const QString&> OnMessage;
};

class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;
    virtual std::unique_ptr<IWebSocket> Create(const QString& url) = 0;
};

} // namespace Platform
