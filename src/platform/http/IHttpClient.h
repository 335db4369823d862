#pragma once

#include "engine/async/Task.h"
#include "engine/json/Json.h"

#include <QMap>

namespace Platform {

/// A request that failed on the way, or was answered with an error status. Its message never holds a URL's query.
class HttpError : public Engine::Error {
public:
    explicit HttpError(const QString& message, int status = 0, QString code = {})
        : Error(message), status(status), code(std::move(code)) {}

    /// 0 when there was no answer.
    int status;
    /// What the service calls this refusal, if it says.
    QString code;
};

struct HttpRequest {
    /// The longest body that a request takes unless it says otherwise.
    static constexpr qint64 DefaultMaxBytes = 16 << 20;

    QString url;
    QByteArray method = "GET";
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    /// For the whole exchange, in unscaled time; 0 for no limit.
    double timeoutSeconds = 30;
    /// For a stretch in which nothing arrives, which suits downloads; 0 for no limit.
    double stallSeconds = 0;
    /// A longer body fails the request.
    qint64 maxBytes = DefaultMaxBytes;
    bool followRedirects = true;

    /// Told the bytes received and the bytes expected, or -1 when the server does not say.
    std::function<void(qint64 received, qint64 total)> onProgress;
    /// Makes the request an open-ended stream: a successful body is handed over as it comes and is not kept.
    std::function<void(const QByteArray&)> onStreamData;

    static HttpRequest WithJson(QString url, const Engine::Json& body, QByteArray method = "POST");
};

struct HttpResponse {
    int status = 0;
    /// By their names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// The answer, whatever its status. Raises HttpError when there is none, Engine::TimedOut when it is late and
    /// Engine::Error for a URL that cannot be requested. Ending the task abandons the request.
    virtual Engine::Task<HttpResponse> Send(HttpRequest request) = 0;

    /// The body of a successful answer; an error status raises HttpError too.
    Engine::Task<QByteArray> Fetch(HttpRequest request);
    Engine::Task<Engine::Json> FetchJson(HttpRequest request);
};

} // namespace Platform
