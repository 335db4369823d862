#pragma once

#include "engine/json/Json.h"

#include <QMap>
#include <QObject>
#include <QUrlQuery>

#include <functional>

namespace Services {

using Engine::Json;

/// The most that a request's body or a websocket message may hold.
inline constexpr qsizetype MaxBodyBytes = 8 << 20;
/// Connections open at once, websockets and event streams included; a game keeps about eight. One more is answered
/// 503 and closed.
inline constexpr int MaxConnections = 64;
/// What the requests and websocket messages still arriving may have received together, which in memory takes about
/// twice as much; the request that goes past it is answered 503 and closed, and the websocket is hung up on.
inline constexpr qint64 MaxBufferedBytes = 32 << 20;
/// What may wait to be sent to one client, once the system has taken what it will: a client that has more than this
/// still to take when more is to be sent to it is hung up on, as hosted databases do with slow readers, so that all of
/// them together hold at most this share each and one answer or push. One that keeps up always gets what is sent,
/// however large.
inline constexpr qint64 MaxQueuedBytes = 4 << 20;
/// What may wait to be sent to all the clients together; past it, the client that has gone longest without taking
/// any of what waits for it is hung up on.
inline constexpr qint64 MaxQueuedTotalBytes = 64 << 20;
/// Paths that one websocket connection watches at once; a game watches six.
inline constexpr std::size_t MaxSubscriptions = 64;
/// One analytics event, as posted.
inline constexpr qsizetype MaxEventBytes = 16 << 10;

/// Whether a client takes what is sent to it, for a websocket or any other socket. One that is past its share of
/// `MaxQueuedBytes` is sent nothing more, and is hung up on.
template <class Connection>
bool KeepsUp(Connection& connection) {
    connection.flush();
    if (connection.bytesToWrite() <= MaxQueuedBytes) {
        return true;
    }
    // Not at once: the caller may be going through something that the hang-up would end.
    QMetaObject::invokeMethod(&connection, &Connection::abort, Qt::QueuedConnection);
    return false;
}

/// Raised by a service to answer with an error.
class Refusal : public Engine::Error {
public:
    Refusal(int status, const QString& message, QString code = {})
        : Error(message), status(status), code(std::move(code)) {}

    static Refusal NotFound() { return {404, "Not found"}; }
    static Refusal Denied() { return {401, "Permission denied"}; }
    static Refusal TooLarge() { return {413, "The body is too large"}; }

    int status;
    QString code;
};

struct Request {
    QByteArray method;
    /// Decoded, and without the service's name: "/link".
    QString path;
    /// The same, decoded apart, so that an encoded slash stays inside its segment: {"users", "a%2Fb.json"} gives
    /// {"users", "a/b.json"}.
    QStringList segments;
    QUrlQuery query;
    /// The token of the "Authorization" header.
    QString bearer;
    /// The server's own.
    quint16 port = 0;
    bool wantsStream = false;
    QByteArray body;

    QString Parameter(const QString& name) const { return query.queryItemValue(name, QUrl::FullyDecoded); }
    /// The body of a POST.
    Json Posted() const;
};

/// A body that is written piece by piece for as long as `connection` exists.
struct Stream {
    QObject& connection;
    std::function<void(const QString&)> write;
};

struct Response {
    int status = 200;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// Takes the body's place.
    std::function<void(const Stream&)> stream;

    static Response Of(const Json& json, int status = 200);
    /// A JSON text as it stands.
    static Response OfText(QByteArray json, int status = 200);
    static Response Of(const Refusal& refusal);
};

/// The member's text; raises a Refusal when it is missing or empty.
QString Required(const Json& body, std::string_view key);

} // namespace Services
