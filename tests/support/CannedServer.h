/*
 * A local web server that answers a request with whatever answer holds at the time and closes the
 * connection. Reply builds a well-formed answer, while a test may set answer directly to send
 * something broken or nothing at all.
 */
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

namespace Tests {

/// A web server that says what the test tells it to, however wrong, and then hangs up.
class CannedServer {
public:
    CannedServer() {
        // With no port given, the system picks a free one, which Url reads back.
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
        });
    }

    QString Url() const { return QString("http://127.0.0.1:%1").arg(_server.serverPort()); }

    void Reply(const QByteArray& body, int status = 200) {
        answer = "HTTP/1.1 " + QByteArray::number(status) +
                 " \r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    QByteArray answer;
    /// Whole, as they came.
    QByteArrayList requests;

private:
    void Answer(QTcpSocket& socket) {
        // A request may arrive in pieces, so it is only peeked at until head and body are both
        // there; without a Content-Length the body counts as 0 bytes.
        const QByteArray request = socket.peek(socket.bytesAvailable());
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        const int length = QString(request).section("Content-Length: ", 1).section('\r', 0, 0).toInt();
        if (headEnd >= 0 && request.size() >= headEnd + 4 + length) {
            requests.append(socket.readAll());
            socket.write(answer);
            socket.disconnectFromHost();
        }
    }

    QTcpServer _server;
};

} // namespace Tests
