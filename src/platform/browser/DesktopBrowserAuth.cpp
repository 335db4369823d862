#include "platform/browser/DesktopBrowserAuth.h"

#include "engine/async/Task.h"
#include "platform/browser/UrlScheme.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace Platform {
namespace {

constexpr qint64 MaxUrlBytes = 64 << 10;
constexpr int DeliveryMilliseconds = 5000;

/// In the user's runtime folder, which Qt names only after checking that nobody else can enter it.
QString SocketPath(const QString& scheme) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        throw Engine::Error("There is no private runtime folder: set XDG_RUNTIME_DIR.");
    }
    return folder + '/' + scheme + ".socket";
}

/// Takes the first line that anyone sends.
Engine::Future<QString> Listen(QLocalServer& server, const QString& path) {
    QLocalServer::removeServer(path); // Left behind by a game that was killed.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(path)) {
        throw Engine::Error("{0}: {1}", path, server.errorString());
    }
    const Engine::CompletionSource<QString> line;
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, line] {
        QLocalSocket* socket = server.nextPendingConnection();
        socket->setReadBufferSize(MaxUrlBytes);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, line] {
            if (socket->canReadLine()) {
                const QString text = QString::fromUtf8(socket->readLine().trimmed());
                // Later, because the waiter destroys the server and this socket with it.
                QMetaObject::invokeMethod(qApp, [line, text] { line.SetResult(text); }, Qt::QueuedConnection);
            }
        });
    });
    return line.GetFuture();
}

Engine::Task<> RunSession(QString url, QString scheme, IBrowserAuth::Listener listener) {
    QLocalServer server;
    Engine::Future<QString> callback;
    try {
        RegisterUrlScheme(scheme, QCoreApplication::applicationFilePath());
        callback = Listen(server, SocketPath(scheme));
    } catch (const Engine::Error& error) {
        co_return listener.onError(IBrowserAuth::NoWayBack, error.what());
    }
    if (QDesktopServices::openUrl(QUrl(url))) {
        listener.onCompleted(co_await callback);
    } else {
        listener.onError(IBrowserAuth::NoBrowser, "No browser could be opened.");
    }
}

} // namespace

void DesktopBrowserAuth::StartSession(Engine::Owner& owner, const QString& url, const QString& callbackScheme,
                                      Listener listener) {
    owner.Start(RunSession(url, callbackScheme, std::move(listener)));
}

void DesktopBrowserAuth::Deliver(const QString& callbackScheme, const QString& url) {
    QLocalSocket socket;
    socket.connectToServer(SocketPath(callbackScheme));
    if (!socket.waitForConnected(DeliveryMilliseconds) || socket.write(url.toUtf8() + '\n') < 0 ||
        !socket.waitForBytesWritten(DeliveryMilliseconds)) {
        throw Engine::Error("no game is waiting for a sign-in; start it again from the game");
    }
}

} // namespace Platform
