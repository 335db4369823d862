#pragma once

#include <QThread>
#include <QUrl>

#include <functional>

namespace Platform {

/// Reads one open-ended HTTP body, line by line and without any time limit, on a thread of its own.
/// Destroying it cancels the request and joins the thread.
class LineReaderThread final : private QThread {
public:
    /// All three are called on the reading thread.
    struct Handlers {
        std::function<void()> onConnected;
        /// Not for empty lines.
        std::function<void(const QByteArray&)> onLine;
        /// Given what went wrong, or nothing when the body simply ended.
        std::function<void(const QString& error)> onEnded;
    };

    LineReaderThread(QUrl url, QString bearerToken, QString requestId, Handlers handlers);
    ~LineReaderThread() override;

private:
    void run() override;

    QUrl _url;
    QString _bearerToken;
    QString _requestId;
    Handlers _handlers;
};

} // namespace Platform
