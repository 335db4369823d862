#include "platform/http/LineReaderThread.h"

#include "platform/http/LineBuffer.h"
#include "platform/http/Url.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace Platform {

LineReaderThread::LineReaderThread(QUrl url, QString bearerToken, QString requestId, Handlers handlers)
    : _url(std::move(url)),
      _bearerToken(std::move(bearerToken)),
      _requestId(std::move(requestId)),
      _handlers(std::move(handlers)) {
    start();
}

LineReaderThread::~LineReaderThread() {
    quit();
    wait();
}

void LineReaderThread::run() {
    QNetworkAccessManager manager;
    if (IsLoopback(_url)) {
        manager.setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkRequest request(_url);
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("X-Request-Id", _requestId.toLatin1());
    if (!_bearerToken.isEmpty()) {
        request.setRawHeader("Authorization", "Bearer " + _bearerToken.toLatin1());
    }
    QNetworkReply* reply = manager.get(request);
    const auto isSuccess = [reply] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) == 200; };

    LineBuffer lines;
    const QObject listener;
    const auto end = [&](const QString& error) {
        reply->disconnect(&listener);
        _handlers.onEnded(error);
        quit();
    };
    connect(reply, &QNetworkReply::metaDataChanged, &listener, [&] {
        if (isSuccess()) {
            _handlers.onConnected();
        }
    });
    connect(reply, &QNetworkReply::readyRead, &listener, [&] {
        try {
            for (const QByteArray& line : lines.Add(reply->readAll())) {
                if (isSuccess() && !line.isEmpty()) {
                    _handlers.onLine(line);
                }
            }
        } catch (const Engine::Error& error) {
            end(error.what());
        }
    });
    connect(reply, &QNetworkReply::finished, &listener,
            [&] { end(reply->error() == QNetworkReply::NoError ? QString() : WithoutQuery(reply->errorString())); });
    exec();
}

} // namespace Platform
