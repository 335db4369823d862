#include "services/http/HttpServer.h"

#include "engine/core/Log.h"
#include "services/http/Faults.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <sys/socket.h>

#include <numeric>
#include <unordered_map>

namespace Services {
namespace {

QByteArray Head(const Response& response, const QByteArray& framing) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " \r\n" + framing + "\r\n";
    for (const auto& [name, value] : response.headers.asKeyValueRange()) {
        head += name + ": " + value + "\r\n";
    }
    return head + "\r\n";
}

/// What a refused connection reads at a time, before it drops it.
constexpr qint64 DiscardedBytesAtOnce = 64 << 10;
/// What is looked at of a request's head; a longer one is left to the parser.
constexpr qsizetype MaxHeadBytes = 64 << 10;

/// What a request's head tells of its body.
struct Announced {
    /// Whether the client waits to hear that the body is welcome before it sends it, as many do for a large one.
    bool awaitsWelcome = false;
    qint64 length = 0;
};

Announced BodyOf(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    Announced body;
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            continue;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed().toLower();
        body.awaitsWelcome = body.awaitsWelcome || (name == "expect" && value == "100-continue");
        body.length = name == "content-length" ? value.toLongLong() : body.length;
    }
    // A client of HTTP/1.0 knows no interim answer: it would take one for the answer to its request.
    body.awaitsWelcome = body.awaitsWelcome && lines.front().trimmed().endsWith("HTTP/1.1");
    return body;
}

} // namespace

struct HttpServer::Budget {
    /// Of a connection that is open, for what waits in it to be sent.
    struct Waiting {
        /// When it last took some of what waits for it, or began to wait, counted in `moments`.
        quint64 since = 0;
        bool isLetGo = false;
    };

    int connections = 0;
    qint64 bufferedBytes = 0;
    std::unordered_map<QTcpSocket*, Waiting> open;
    quint64 moments = 0;

    /// Hangs up on the connections that have gone longest without taking anything, until what waits to be sent to
    /// all of them together fits `MaxQueuedTotalBytes`: each client may hold its share and one answer, but clients
    /// that never read cannot together hold one answer each. A client that takes what it is sent is the last to go.
    void HoldAtMostTheTotal() {
        qint64 queued = 0;
        for (const auto& [socket, waiting] : open) {
            queued += waiting.isLetGo ? 0 : socket->bytesToWrite();
        }
        while (queued > MaxQueuedTotalBytes) {
            auto slowest = open.end();
            for (auto entry = open.begin(); entry != open.end(); ++entry) {
                if (!entry->second.isLetGo && entry->first->bytesToWrite() > 0 &&
                    (slowest == open.end() || entry->second.since < slowest->second.since)) {
                    slowest = entry;
                }
            }
            slowest->second.isLetGo = true;
            queued -= slowest->first->bytesToWrite();
            // Not at once: the writer may be going through something that the hang-up would end.
            QMetaObject::invokeMethod(slowest->first, &QTcpSocket::abort, Qt::QueuedConnection);
        }
    }
};

namespace {

using Budget = HttpServer::Budget;

/// A refusal that closes the connection, in the services' usual error form.
QByteArray Closing(const Refusal& refusal) {
    const Response response = Response::Of(refusal);
    return Head(response, "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close") +
           response.body;
}

/// Hangs up on a client that keeps sending without ever completing a request, and turns one away when all of them
/// together would hold too much.
class LimitedSocket final : public QTcpSocket {
public:
    LimitedSocket(QObject* parent, std::shared_ptr<Budget> budget) : QTcpSocket(parent), _budget(std::move(budget)) {
        ++_budget->connections;
        _budget->open.emplace(this, Budget::Waiting{.since = ++_budget->moments});
        connect(this, &QTcpSocket::readyRead, this, &LimitedSocket::Count);
        connect(this, &QTcpSocket::bytesWritten, this, &LimitedSocket::Waits);
    }

    ~LimitedSocket() override {
        RequestCompleted();
        --_budget->connections;
        _budget->open.erase(this);
    }

    bool IsOverTheLimit() const { return _budget->connections > MaxConnections; }

    void RequestCompleted() {
        _budget->bufferedBytes -= _received;
        _received = 0;
        _headSoFar.clear();
        _headRead = false;
    }

    /// Until it is known as a websocket.
    void StopCounting() {
        RequestCompleted();
        disconnect(this, &QTcpSocket::readyRead, this, &LimitedSocket::Count);
    }

    /// A websocket limits each of its messages. What it holds of the one that is arriving, the frames it has and the
    /// one that is coming, counts with the bodies, and the connection that goes past the budget is hung up on.
    void BecomeWebSocket(QWebSocket& socket) {
        // After the websocket has read, which leaves a frame here until it is whole.
        connect(this, &QTcpSocket::readyRead, this, &LimitedSocket::CountWebSocket);
        connect(&socket, &QWebSocket::textFrameReceived, this,
                [this](const QString& frame, bool isLast) { Framed(frame.size(), isLast); });
        connect(&socket, &QWebSocket::binaryFrameReceived, this,
                [this](const QByteArray& frame, bool isLast) { Framed(frame.size(), isLast); });
    }

    /// For a connection past the limit, which the server never sees: the refusal goes out once the request's head is
    /// in, and a client that never finishes its head is not waited for.
    void TurnAway() {
        _turnedAway = true;
        connect(this, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        constexpr auto Patience = std::chrono::seconds(5);
        QTimer::singleShot(Patience, this, &QTcpSocket::abort);
    }

protected:
    qint64 writeData(const char* data, qint64 size) override {
        if (bytesToWrite() == 0) {
            Waits();
        }
        const qint64 written = QTcpSocket::writeData(data, size);
        _budget->HoldAtMostTheTotal();
        return written;
    }

private:
    /// From now on, for what is still to be sent.
    void Waits() {
        if (const auto waiting = _budget->open.find(this); waiting != _budget->open.end()) {
            waiting->second.since = ++_budget->moments;
        }
    }

    void Count() {
        // An arrival told of after the connection was dropped.
        if (!isOpen()) {
            return;
        }
        if (_refused) {
            skip(bytesAvailable());
        } else if (_turnedAway) {
            _head += read(bytesAvailable());
            if (_head.contains("\r\n\r\n")) {
                Refuse({503, "Too many connections: try again later"});
            }
            _head = _head.right(3);
        } else {
            const qint64 arrived = bytesAvailable();
            _received += arrived;
            _budget->bufferedBytes += arrived;
            if (_received > 2 * MaxBodyBytes) {
                QMetaObject::invokeMethod(this, &QTcpSocket::abort, Qt::QueuedConnection);
            } else if (_budget->bufferedBytes > MaxBufferedBytes) {
                Refuse({503, "The services are receiving too much at once: try again later"});
            } else if (!_headRead) {
                // The server's parser takes all that has arrived after this, so what is there is new.
                ReadHead(peek(std::min(arrived, qint64(MaxHeadBytes))));
            }
        }
    }

    void Framed(qint64 bytes, bool isLast) { _framesHeld = isLast ? 0 : _framesHeld + bytes; }

    void CountWebSocket() {
        const qint64 held = bytesAvailable() + _framesHeld;
        const qint64 grown = held - std::exchange(_received, held);
        _budget->bufferedBytes += grown;
        // A message that is read as it comes takes nothing from the others.
        if (grown > 0 && _budget->bufferedBytes > MaxBufferedBytes) {
            QMetaObject::invokeMethod(this, &QTcpSocket::abort, Qt::QueuedConnection);
        }
    }

    void ReadHead(const QByteArray& arrived) {
        _headSoFar += arrived;
        const qsizetype end = _headSoFar.indexOf("\r\n\r\n");
        if (end < 0 && _headSoFar.size() < MaxHeadBytes) {
            return;
        }
        _headRead = true;
        const Announced body = BodyOf(_headSoFar.first(std::max(end, qsizetype(0))));
        _headSoFar.clear();
        // A client that waits is answered at once, so that it sends no body for nothing, nor waits for one.
        if (body.awaitsWelcome && body.length > MaxBodyBytes) {
            Refuse(Refusal::TooLarge());
        } else if (body.awaitsWelcome) {
            write("HTTP/1.1 100 Continue\r\n\r\n");
        }
    }

    /// What comes after the answer is read and dropped, so that the server's parser holds no more. The connection is
    /// half closed and still read for a while: a client that is sending hears the answer, and not a reset.
    void Refuse(const Refusal& refusal) {
        _refused = true;
        // Else each read would take in all that the system holds for us.
        setReadBufferSize(DiscardedBytesAtOnce);
        skip(bytesAvailable());
        write(Closing(refusal));
        flush();
        ::shutdown(socketDescriptor(), SHUT_WR);
        constexpr auto Lingering = std::chrono::seconds(2);
        QTimer::singleShot(Lingering, this, &QTcpSocket::abort);
    }

    // Shared, since a websocket's connection may outlive the listener.
    std::shared_ptr<Budget> _budget;
    qint64 _received = 0;
    /// Of a websocket's message that is not yet whole.
    qint64 _framesHeld = 0;
    bool _turnedAway = false;
    bool _refused = false;
    /// The tail of what a turned away client has sent, where the end of its head is looked for.
    QByteArray _head;
    /// The head of the request that is arriving, until its end.
    QByteArray _headSoFar;
    bool _headRead = false;
};

class Listener final : public QTcpServer {
public:
    explicit Listener(std::shared_ptr<Budget> budget) : _budget(std::move(budget)) {}

private:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new LimitedSocket(this, _budget);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (socket->IsOverTheLimit()) {
            socket->TurnAway();
        } else {
            addPendingConnection(socket);
        }
    }

    std::shared_ptr<Budget> _budget;
};

/// Tells a connection that is becoming a websocket from the others that are open.
template <class Socket>
QString PeerOf(const Socket& socket) {
    return socket.peerAddress().toString() + ' ' + QString::number(socket.peerPort());
}

QByteArray Chunk(const QByteArray& piece) {
    return QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
}

} // namespace

HttpServer::HttpServer(quint16 port, Faults& faults) : _faults(faults), _budget(std::make_shared<Budget>()) {
    auto listener = std::make_unique<Listener>(_budget);
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        throw Engine::Error("Cannot listen on port {0}: {1}", port, listener->errorString());
    }
    _baseUrl = Engine::Format("http://127.0.0.1:{0}", listener->serverPort());
    bind(listener.release());
}

HttpServer::~HttpServer() = default;

qint64 HttpServer::QueuedBytes() const {
    return std::accumulate(_budget->open.begin(), _budget->open.end(), qint64(0),
                           [](qint64 sum, const auto& open) { return sum + open.first->bytesToWrite(); });
}

void HttpServer::Serve(const QString& service, Handler handler) {
    _faults.Declare(service);
    ServeAlways(service, std::move(handler));
}

void HttpServer::ServeWebSockets(const QString& service, std::function<void(QWebSocket&)> accept) {
    _faults.Declare(service);
    _webSocketService = service;
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this, accept] {
        while (hasPendingWebSocketConnections()) {
            QWebSocket* socket = nextPendingWebSocketConnection().release();
            socket->setParent(this);
            if (const QPointer<QTcpSocket> connection = _upgrading.take(PeerOf(*socket)); connection) {
                static_cast<LimitedSocket&>(*connection).BecomeWebSocket(*socket);
            }
            socket->setMaxAllowedIncomingMessageSize(MaxBodyBytes);
            socket->setMaxAllowedIncomingFrameSize(MaxBodyBytes);
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            _faults.Track(_webSocketService, *socket,
                          [socket] { socket->close(QWebSocketProtocol::CloseCodeGoingAway); });
            accept(*socket);
        }
    });
}

bool HttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    auto* limited = static_cast<LimitedSocket*>(socket);
    if (request.value("Upgrade").toLower() == "websocket") {
        limited->StopCounting();
        erase_if(_upgrading, [](const auto& upgrading) { return !upgrading.value(); });
        _upgrading.insert(PeerOf(*limited), limited);
        return _faults.Of(_webSocketService) != Fault::Down;
    }
    limited->RequestCompleted();
    const QString path = request.url().path(QUrl::FullyDecoded);
    const QString service = path.section('/', 1, 1);
    QStringList segments = request.url().path(QUrl::FullyEncoded).split('/').mid(2);
    for (QString& segment : segments) {
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    }
    const auto methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
    const Request read{
        .method = QByteArray(methods.valueToKey(static_cast<int>(request.method()))).toUpper(),
        .path = path.mid(service.size() + 1),
        .segments = std::move(segments),
        .query = request.query(),
        .bearer = QString::fromLatin1(request.value("Authorization")).section(' ', 1),
        .port = socket->localPort(),
        .wantsStream = request.value("Accept").contains("text/event-stream"),
        .body = request.body(),
    };
    Dispatch(service, read, QString::fromLatin1(request.value("X-Request-Id")), *socket);
    return true;
}

void HttpServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    QMetaObject::invokeMethod(socket, &QTcpSocket::abort, Qt::QueuedConnection);
}

void HttpServer::Dispatch(const QString& service, const Request& request, const QString& requestId,
                          QTcpSocket& socket) {
    if (socket.state() != QAbstractSocket::ConnectedState) {
        return;
    }
    if (_faults.Of(service) == Fault::Down) {
        QMetaObject::invokeMethod(&socket, &QTcpSocket::abort, Qt::QueuedConnection);
    } else if (_faults.Of(service) == Fault::Hang) {
        _faults.Hold(service, socket, requestId, [=, this, &socket] { Dispatch(service, request, requestId, socket); });
    } else if (const Response response = Answer(service, request); response.stream) {
        OpenStream(service, response, socket);
    } else if (_faults.Of(service) == Fault::Lost) {
        QMetaObject::invokeMethod(&socket, &QTcpSocket::abort, Qt::QueuedConnection);
    } else if (KeepsUp(socket)) {
        socket.write(Head(response, "Content-Length: " + QByteArray::number(response.body.size())) +
                     (request.method == "HEAD" ? QByteArray() : response.body));
    }
}

Response HttpServer::Answer(const QString& service, const Request& request) const {
    try {
        if (_faults.Of(service) == Fault::Error) {
            throw Refusal(500, "Internal error");
        }
        if (request.body.size() > MaxBodyBytes) {
            throw Refusal::TooLarge();
        }
        if (!_handlers.contains(service)) {
            throw Refusal::NotFound();
        }
        return _handlers[service](request);
    } catch (const Refusal& refusal) {
        return Response::Of(refusal);
    } catch (const Engine::JsonError& error) {
        return Response::Of(Refusal(400, error.what()));
    } catch (const std::exception& error) {
        Engine::Log::Error("[Services] {0}: {1}", service, error.what());
        return Response::Of(Refusal(500, "Internal error"));
    }
}

void HttpServer::OpenStream(const QString& service, const Response& response, QTcpSocket& socket) {
    socket.write(Head(response, "Content-Type: text/event-stream\r\nConnection: close\r\nTransfer-Encoding: chunked"));
    _faults.Track(service, socket, [&socket] {
        // Once the client has hung up in return, it knows: whoever set the fault can count on that.
        constexpr int HangUpMilliseconds = 500;
        if (socket.state() == QAbstractSocket::ConnectedState) {
            socket.write(Chunk({}));
            socket.waitForDisconnected(HangUpMilliseconds);
            socket.abort();
        }
    });
    const auto write = [&socket](const QString& text) {
        if (socket.state() == QAbstractSocket::ConnectedState && KeepsUp(socket)) {
            socket.write(Chunk(text.toUtf8()));
            socket.flush();
        }
    };
    response.stream({socket, write});
}

} // namespace Services
