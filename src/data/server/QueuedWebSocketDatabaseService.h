#pragma once

#include "data/server/WebSocketDatabaseService.h"

namespace Data {

/// The websocket back-end with a pump: what arrives waits in a queue and is acted on once a frame.
class QueuedWebSocketDatabaseService final : public WebSocketDatabaseService {
public:
    QueuedWebSocketDatabaseService(QString userID, ICurrencyService& currencyService,
                                   const Platform::Endpoints& endpoints, Platform::IWebSocketFactory& sockets,
                                   Platform::IPlayerAccount& account);

    Engine::Task<bool> SignIn() override;
    void GoOnline() override;
    void Dispose() override;

    void StartPump();
    void StopPump() { _pump.EndAll(); }

private:
    Engine::Owner _pump;
};

} // namespace Data
