/*
 * Turns a QWebSocket's signals into state changes and events. The signals arrive through queued
 * connections to _listener; those about the connection first set the state, then raise their
 * event. ReadyState and Send therefore go by the notices delivered so far, and can lag a little
 * behind the socket itself.
 */
#include "platform/websocket/WebSocketFactory.h"

#include "engine/async/OutsideWork.h"
#include "platform/http/Url.h"

#include <QNetworkProxy>
#include <QWebSocket>

namespace Platform {
namespace {

// 16 * 1,048,576 = 16,777,216 bytes, for a whole message and for a single frame alike.
constexpr quint64 MaxMessageBytes = 16 << 20;

class WebSocket final : public IWebSocket {
public:
    explicit WebSocket(QUrl url) : _url(std::move(url)) {
        _socket->setMaxAllowedIncomingMessageSize(MaxMessageBytes);
        _socket->setMaxAllowedIncomingFrameSize(MaxMessageBytes);
        // A proxy would look for a loopback address on its own machine, not on this one.
        if (IsLoopback(_url)) {
            _socket->setProxy(QNetworkProxy::NoProxy);
        }
        // The state changes before the event is raised, so handlers see the new one. Raising comes
        // last because a handler may destroy this object.
        On(&QWebSocket::connected, [this] {
            Enter(State::Open);
            OnOpen.Raise();
        });
        On(&QWebSocket::disconnected, [this] {
            Enter(State::Closed);
            OnClose.Raise();
        });
        On(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this] {
            Enter(State::Closed);
            OnError.Raise(WithoutQuery(_socket->errorString()));
        });
        On(&QWebSocket::textMessageReceived, [this](const QString& text) { OnMessage.Raise(text); });
        On(&QWebSocket::binaryMessageReceived,
           [this](const QByteArray& bytes) { OnMessage.Raise(QString::fromUtf8(bytes)); });
    }

    ~WebSocket() override {
        // Cut off first, so that the closing below raises nothing on an object that is going away.
        // Notices already queued are dropped with _listener.
        _socket->disconnect(&_listener);
        Close();
        _socket->deleteLater();
    }

    void Connect() override {
        Enter(State::Connecting);
        // After Enter, which resets _opening and would otherwise end it at once. It then lasts
        // until the next state change.
        _opening.emplace();
        _socket->open(_url);
    }

    void Send(const QString& text) override {
        if (_state != State::Open) {
            throw Engine::Error("The websocket is not open.");
        }
        _socket->sendTextMessage(text);
        _socket->flush();
    }

    void Close() override {
        // Does nothing when already closing or closed, so the destructor can call it in any state.
        if (_state == State::Open || _state == State::Connecting) {
            Enter(State::Closing);
            _socket->close(QWebSocketProtocol::CloseCodeNormal);
        }
    }

    State ReadyState() const override { return _state; }

private:
    /// Queued, so that no notice is raised from inside one of our own calls.
    template <class Signal, class Handler>
    void On(Signal signal, Handler handler) {
        QObject::connect(_socket, signal, &_listener, std::move(handler), Qt::QueuedConnection);
    }

    void Enter(State state) {
        _state = state;
        _opening.reset();
    }

    QUrl _url;
    State _state = State::Closed;
    QWebSocket* _socket = new QWebSocket;
    QObject _listener;
    std::optional<Engine::OutsideWork> _opening;
};

} // namespace

std::unique_ptr<IWebSocket> WebSocketFactory::Create(const QString& url) {
    return std::make_unique<WebSocket>(QUrl(url));
}

} // namespace Platform
