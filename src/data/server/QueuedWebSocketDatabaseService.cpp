/*
 * Has arrived frames wait in the connection's queue and dispatches them once per main loop frame.
 * The base class does the signing in, going online and disposing; this class keeps the pump
 * running around those calls.
 */
#include "data/server/QueuedWebSocketDatabaseService.h"

#include "engine/core/MainLoop.h"

namespace Data {
namespace {

constexpr auto SignInTag = "[QueuedWebSocket]";

} // namespace

QueuedWebSocketDatabaseService::QueuedWebSocketDatabaseService(QString userID, ICurrencyService& currencyService,
                                                               const Platform::Endpoints& endpoints,
                                                               Platform::IWebSocketFactory& sockets,
                                                               Platform::IPlayerAccount& account)
    : WebSocketDatabaseService({DataServerConnection::Delivery::WhenDispatched, SignInTag}, std::move(userID),
                               currencyService, endpoints, sockets, account) {
    // Replies are delivered only by the pump, so an exchange made before SignIn has finished would
    // otherwise time out.
    StartPump();
}

Engine::Task<bool> QueuedWebSocketDatabaseService::SignIn() {
    Engine::Log::Info("{0} SignIn started", SignInTag);
    const bool signedIn = co_await WebSocketDatabaseService::SignIn();
    if (signedIn) {
        // Starts the pump again if Dispose had stopped it.
        StartPump();
    }
    co_return signedIn;
}

void QueuedWebSocketDatabaseService::GoOnline() {
    WebSocketDatabaseService::GoOnline();
    StartPump();
}

void QueuedWebSocketDatabaseService::Dispose() {
    WebSocketDatabaseService::Dispose();
    StopPump();
}

void QueuedWebSocketDatabaseService::StartPump() {
    // Drops the earlier subscription, so that repeated starts still dispatch once per frame.
    StopPump();
    Engine::MainLoop::Current().OnFrame.Subscribe(_pump, [this] { Connection().DispatchMessageQueue(); });
}

} // namespace Data
