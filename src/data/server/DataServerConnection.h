#pragma once

#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/json/Json.h"

#include <map>

namespace Platform {
class IWebSocket;
class IWebSocketFactory;
} // namespace Platform

namespace Data {

/// The data server's protocol over one websocket at a time: requests with their replies, and pushes.
class DataServerConnection {
public:
    struct Reply {
        /// The frame as it came.
        QString text;
        Engine::Json frame;

        /// The server's "error", when that is a text.
        std::optional<QString> Refusal() const;
        /// The reply's "data"; a refusal is raised as an error.
        const Engine::Json& Accepted() const;
    };

    /// When a frame that has arrived is acted on.
    enum class Delivery { AtOnce, WhenDispatched };

    DataServerConnection(Platform::IWebSocketFactory& sockets, QString url, Delivery delivery);
    ~DataServerConnection();

    void Open();
    /// Cancels the requests that wait. Closing a connection that was up, or on its way, counts as losing it.
    void Close();
    bool IsOpen() const;

    /// Raises an error unless the connection is open.
    void Send(const Engine::Json& frame);
    /// Sends the frame with `requestId` as its last member. Raises Engine::Cancelled when the connection is lost
    /// before the reply, and Engine::TimedOut when that takes too long.
    Engine::Task<Reply> Exchange(Engine::Json frame, QString requestId = NewRequestId());
    static QString NewRequestId();

    void DispatchMessageQueue();

    /// True for a connection opened, false for one lost.
    Engine::Event<bool> OnConnectionChanged;
    Engine::Event<const QString&, const Engine::Json&> OnPush;

private:
    struct Request;

    void OnMessageReceived(const QString& text);
    void Deliver(const Reply& message);
    /// A loss is reported before the requests fail, so that whoever waited for one finds the connection down.
    void CancelAllPendingRequests(bool reportLoss);
    std::shared_ptr<Request> RequestOf(const Reply& message) const;

    Platform::IWebSocketFactory& _sockets;
    QString _url;
    Delivery _delivery;
    std::unique_ptr<Platform::IWebSocket> _webSocket;
    /// Each is kept by the task that waits for it.
    std::map<QString, std::weak_ptr<Request>> _pendingRequests;
    std::vector<Reply> _queue;
    Engine::Owner _owner;
};

} // namespace Data
