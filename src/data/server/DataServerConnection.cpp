/*
 * Matches replies to requests over one websocket by their "requestId", and raises frames that
 * carry a path and a value but answer no waiting request as pushes. An exchange registers its
 * request, sends its frame and waits with a time limit. Arriving text is parsed, then delivered at
 * once or queued until DispatchMessageQueue runs. The map holds requests weakly, so each lives
 * only as long as the coroutine waiting for it. Closing and losing the socket both lead to the
 * same cancellation.
 */
#include "data/server/DataServerConnection.h"

#include "engine/async/OutsideWork.h"
#include "engine/async/Wait.h"
#include "platform/http/Url.h"
#include "platform/websocket/IWebSocket.h"

namespace Data {
namespace {

using Engine::Json;
using State = Platform::IWebSocket::State;

constexpr double ReplySeconds = 15;

} // namespace

struct DataServerConnection::Request {
    Engine::CompletionSource<Reply> reply;
    // Released when the reply's frame arrives, even if that frame then waits in the queue, or with
    // the request when the waiting ends otherwise.
    std::optional<Engine::OutsideWork> owed;
};

std::optional<QString> DataServerConnection::Reply::Refusal() const {
    // An "error" that is no text, such as {"error": 5}, counts as no refusal, so Accepted goes on
    // to "data".
    const Json& error = Engine::Member(frame, "error");
    return error.is_string() ? std::optional(error.get<QString>()) : std::nullopt;
}

const Json& DataServerConnection::Reply::Accepted() const {
    if (const auto refusal = Refusal()) {
        throw Engine::Error(*refusal);
    }
    return Engine::Member(frame, "data");
}

DataServerConnection::DataServerConnection(Platform::IWebSocketFactory& sockets, QString url, Delivery delivery)
    : _sockets(sockets), _url(std::move(url)), _delivery(delivery) {}

// Defined here because the header only declares IWebSocket, and the unique_ptr needs the complete
// type to destroy it.
DataServerConnection::~DataServerConnection() = default;

void DataServerConnection::Open() {
    _webSocket = _sockets.Create(_url);
    _webSocket->OnMessage.Subscribe(_owner, [this](const QString& text) { OnMessageReceived(text); });
    _webSocket->OnOpen.Subscribe(_owner, [this] { OnConnectionChanged.Raise(true); });
    _webSocket->OnClose.Subscribe(_owner, [this] { CancelAllPendingRequests(true); });
    _webSocket->OnError.Subscribe(_owner, [this] { CancelAllPendingRequests(true); });
    // Comes last, so that the handlers are in place before the socket can raise anything.
    _webSocket->Connect();
}

void DataServerConnection::Close() {
    // Read before the socket is dropped; a second Close finds none and reports no loss.
    const bool wasUp = IsOpen() || (_webSocket && _webSocket->ReadyState() == State::Connecting);
    if (wasUp) {
        _webSocket->Close();
    }
    _webSocket.reset();
    _queue.clear();
    CancelAllPendingRequests(wasUp);
}

bool DataServerConnection::IsOpen() const {
    return _webSocket && _webSocket->ReadyState() == State::Open;
}

void DataServerConnection::Send(const Json& frame) {
    if (!IsOpen()) {
        throw Engine::Error("The websocket is not open.");
    }
    _webSocket->Send(Engine::ToText(frame));
}

Engine::Task<DataServerConnection::Reply> DataServerConnection::Exchange(Json frame, QString requestId) {
    // Deliver leaves entries in the map, so those of answered or timed-out requests are swept out
    // here.
    std::erase_if(_pendingRequests, [](const auto& entry) { return entry.second.expired(); });
    const auto request = std::make_shared<Request>();
    request->owed.emplace(requestId);
    // Registered before sending, so that even the fastest reply finds it. If Send raises, the
    // request dies with this coroutine and its entry expires.
    _pendingRequests[requestId] = request;
    frame["requestId"] = requestId;
    Send(frame);
    co_return co_await Engine::WithTimeout(request->reply.GetFuture(), ReplySeconds);
}

QString DataServerConnection::NewRequestId() {
    return Platform::NewUuid();
}

void DataServerConnection::DispatchMessageQueue() {
    // Acting on one frame may end this connection.
    const auto deliver = _owner.Bound([this](const Reply& message) { Deliver(message); });
    // The queue is emptied first: frames that arrive during delivery wait for the next dispatch
    // instead of changing the range being walked.
    std::ranges::for_each(std::exchange(_queue, {}), deliver);
}

void DataServerConnection::OnMessageReceived(const QString& text) {
    Reply message{text};
    try {
        message.frame = Engine::ParseJson(text);
        if (!message.frame.is_object()) {
            throw Engine::JsonError("expected an object, found {0}", message.frame.type_name());
        }
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error("[WebSocket] Failed to process message: {0}", error.what());
        return;
    }
    if (const auto request = RequestOf(message)) {
        request->owed.reset();
    }
    if (_delivery == Delivery::AtOnce) {
        Deliver(message);
    } else {
        _queue.push_back(std::move(message));
    }
}

void DataServerConnection::Deliver(const Reply& message) {
    const Json& path = Engine::Member(message.frame, "path");
    const Json& value = Engine::Member(message.frame, "value");
    if (const auto request = RequestOf(message)) {
        request->reply.SetResult(message);
    } else if (path.is_string() && !value.is_null()) {
        OnPush.Raise(path.get<QString>(), value);
    } else if (path.is_structured()) {
        Engine::Log::Warning("[WebSocket] Failed to process realtime update: its path is not a text");
    }
}

void DataServerConnection::CancelAllPendingRequests(bool reportLoss) {
    // Taken out first, so that a request made in reaction to the loss lands in a fresh map and is
    // not cancelled with the old ones.
    const auto waiting = std::exchange(_pendingRequests, {});
    if (reportLoss) {
        OnConnectionChanged.Raise(false);
    }
    for (const auto& [id, entry] : waiting) {
        if (const auto request = entry.lock()) {
            request->reply.Cancel();
        }
    }
}

std::shared_ptr<DataServerConnection::Request> DataServerConnection::RequestOf(const Reply& message) const {
    const auto found = _pendingRequests.find(Engine::TextOf(message.frame, "requestId"));
    // Null for an unknown id and also for one whose waiter has gone.
    return found == _pendingRequests.end() ? nullptr : found->second.lock();
}

} // namespace Data
