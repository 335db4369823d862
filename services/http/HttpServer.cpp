#include "services/http/HttpServer.h"

#include "engine/core/Log.h"
#include "services/http/Faults.h"

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

namespace Services {
namespace {

/// Hangs up on a client that keeps sending without ever completing a request.
class LimitedSocket final : public QTcpSocket {
public:
    explicit LimitedSocket(QObject* parent) : QTcpSocket(parent) {
        connect(this, &QTcpSocket::readyRead, this, [this] {
            _received += bytesAvailable();
            if (_received > 2 * MaxBodyBytes) {
                QMetaObject::invokeMethod(this, &QTcpSocket::abort, Qt::QueuedConnection);
            }
        });
    }

    void RequestCompleted() { _received = 0; }

private:
    qint64 _received = 0;
};

class Listener final : public QTcpServer {
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new LimitedSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        addPendingConnection(socket);
    }
};

QByteArray Head(const Response& response, const QByteArray& framing) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " \r\n" + framing + "\r\n";
    for (const auto& [name, value] : response.headers.asKeyValueRange()) {
        head += name + ": " + value + "\r\n";
    }
    return head + "\r\n";
}

QByteArray Chunk(const QByteArray& piece) {
    return QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
}

} // namespace

HttpServer::HttpServer(quint16 port, Faults& faults) : _faults(faults) {
    auto listener = std::make_unique<Listener>();
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        throw Engine::Error("Cannot listen on port {0}: {1}", port, listener->errorString());
    }
    _baseUrl = Engine::Format("http://127.0.0.1:{0}", listener->serverPort());
    bind(listener.release());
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
    static_cast<LimitedSocket*>(socket)->RequestCompleted();
    if (request.value("Upgrade").toLower() == "websocket") {
        return _faults.Of(_webSocketService) != Fault::Down;
    }
    const QString path = request.url().path(QUrl::FullyDecoded);
    const QString service = path.section('/', 1, 1);
    const auto methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
    const Request read{
        .method = QByteArray(methods.valueToKey(static_cast<int>(request.method()))).toUpper(),
        .path = path.mid(service.size() + 1),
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
    } else {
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
            throw Refusal(413, "The body is too large");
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
        if (socket.state() == QAbstractSocket::ConnectedState) {
            socket.write(Chunk(text.toUtf8()));
            socket.flush();
        }
    };
    response.stream({socket, write});
}

} // namespace Services
