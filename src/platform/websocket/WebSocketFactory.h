#pragma once

#include "platform/websocket/IWebSocket.h"

namespace Platform {

/// Makes ws and wss connections, with certificates verified.
class WebSocketFactory final : public IWebSocketFactory {
public:
    std::unique_ptr<IWebSocket> Create(const QString& url) override;
};

} // namespace Platform
