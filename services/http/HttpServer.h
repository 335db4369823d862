#pragma once

#include "services/http/Message.h"

#include <QAbstractHttpServer>
#include <QPointer>

namespace Services {

class Faults;

/// Listens on loopback and hands each request to the service that the first segment of its path names.
class HttpServer final : public QAbstractHttpServer {
public:
    /// May raise a Refusal.
    using Handler = std::function<Response(const Request&)>;

    /// Raises an error when the port is taken.
    HttpServer(quint16 port, Faults& faults);

    ~HttpServer() override;

    /// What the connections hold together, shared with each since a websocket's connection may outlive the listener.
    struct Budget;

    QString BaseUrl() const { return _baseUrl; }
    /// What waits to be sent to the clients, all together.
    qint64 QueuedBytes() const;

    void Serve(const QString& service, Handler handler);
    /// The same for something that no fault affects.
    void ServeAlways(const QString& name, Handler handler) { _handlers.insert(name, std::move(handler)); }
    /// Gives this service the websocket connections, whatever their path.
    void ServeWebSockets(const QString& service, std::function<void(QWebSocket&)> accept);

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

    void Dispatch(const QString& service, const Request& request, const QString& requestId, QTcpSocket& socket);
    Response Answer(const QString& service, const Request& request) const;
    void OpenStream(const QString& service, const Response& response, QTcpSocket& socket);

    Faults& _faults;
    std::shared_ptr<Budget> _budget;
    QString _baseUrl;
    QMap<QString, Handler> _handlers;
    QString _webSocketService;
    /// The connections that are becoming websockets, by their peer, until their websocket is made.
    QHash<QString, QPointer<QTcpSocket>> _upgrading;
};

} // namespace Services
