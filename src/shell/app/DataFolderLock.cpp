#include "shell/app/DataFolderLock.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/json/Json.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStorageInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Shell {
namespace {

using Data::StorageFault;

/// Less than this, and the first saves of the run would already fail.
constexpr qint64 LeastRoomBytes = 1 << 20;
constexpr int AnswerMilliseconds = 30'000;
constexpr int ReconnectMilliseconds = 100;
constexpr qint64 MaxMessageBytes = 64 << 10;

QString LockPath(const QString& folder) {
    return folder + '/' + DataFolderLock::FileName;
}

/// The same folder under any of its names.
QString SocketName(const QString& folder) {
    const QByteArray path = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
    return "quillmere-" + QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16);
}

[[noreturn]] void Refuse(const QString& path, StorageFault fault, const QString& cause) {
    const char* remedy = fault == StorageFault::NoSpace ? "free some space, or choose another folder with --data-dir"
                                                        : "choose another folder with --data-dir";
    throw UnwritableDataFolder(
        fault, Engine::Format("{0}: {1}; the game cannot keep its data there: {2}", path, cause, remedy));
}

[[noreturn]] void RefuseForErrno(const QString& path, int code) {
    Refuse(path, Data::FaultOfErrno(code), qt_error_string(code));
}

/// Writes this process's id over the lock file's content, which also shows that the folder takes a write.
void Sign(int file, const QString& path) {
    const QByteArray id = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    errno = EIO;
    if (::ftruncate(file, 0) < 0 || ::pwrite(file, id.data(), id.size(), 0) != id.size() || ::fsync(file) < 0) {
        const int code = errno;
        ::close(file);
        RefuseForErrno(path, code);
    }
}

/// Anyone of this user may send anything: what is not a list of texts counts as none.
QStringList ParseArguments(const QByteArray& line) {
    QStringList arguments;
    try {
        for (const Engine::Json& argument : Engine::ParseJson(line)) {
            if (argument.is_string()) {
                arguments.append(argument.get<QString>());
            }
        }
    } catch (const Engine::JsonError&) {
    }
    return arguments;
}

} // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const QString& folder) {
    errno = ENOTDIR;
    if (!QDir().mkpath(folder)) {
        RefuseForErrno(folder, errno);
    }
    const QString path = LockPath(folder);
    // Not passed on to the programs that the game starts, or they would hold the folder after it has gone.
    const int file = ::open(QFile::encodeName(path), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) {
        RefuseForErrno(path, errno);
    }
    if (::flock(file, LOCK_EX | LOCK_NB) < 0) {
        const int code = errno;
        ::close(file);
        if (code == EWOULDBLOCK) {
            return nullptr;
        }
        RefuseForErrno(path, code);
    }
    Sign(file, path);
    if (const QStorageInfo volume(folder); volume.isValid() && volume.bytesAvailable() < LeastRoomBytes) {
        ::close(file);
        Refuse(folder, StorageFault::NoSpace, qt_error_string(ENOSPC));
    }
    // Now that nobody else writes here, what a game that was killed had half written can go.
    Engine::FileSystem::RemoveLeftovers(folder);
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(file, folder));
}

DataFolderLock::DataFolderLock(int file, const QString& folder) : _file(file) {
    const QString name = SocketName(folder);
    QLocalServer::removeServer(name); // Left behind by a game that was killed: only the lock's holder listens.
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server.listen(name)) {
        Engine::Log::Warning("[DataFolder] Later starts on {0} cannot be handed over: {1}", folder,
                             _server.errorString());
        return;
    }
    QObject::connect(&_server, &QLocalServer::newConnection, &_server, [this] {
        QLocalSocket* socket = _server.nextPendingConnection();
        socket->setReadBufferSize(MaxMessageBytes);
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                return;
            }
            const QStringList arguments = ParseArguments(socket->readLine());
            Engine::Log::Info("[DataFolder] A later start was handed over: {0}", arguments.join(' '));
            onHandedOver(arguments);
            socket->write("taken\n");
            socket->disconnectFromServer();
        });
    });
}

DataFolderLock::~DataFolderLock() {
    _server.close();
    ::close(_file);
}

void DataFolderLock::HandOver(const QString& folder, const QStringList& arguments) {
    QLocalSocket socket;
    QElapsedTimer waited;
    waited.start();
    // The game may have taken the lock a moment ago, and not be listening yet.
    for (socket.connectToServer(SocketName(folder)); !socket.waitForConnected(ReconnectMilliseconds);
         socket.connectToServer(SocketName(folder))) {
        if (waited.hasExpired(AnswerMilliseconds)) {
            break;
        }
        QThread::msleep(ReconnectMilliseconds);
    }
    Engine::Json message = Engine::Json::array();
    for (const QString& argument : arguments) {
        message.push_back(argument);
    }
    socket.write(Engine::ToText(message).toUtf8() + '\n');
    while (socket.state() == QLocalSocket::ConnectedState && !socket.canReadLine() &&
           !waited.hasExpired(AnswerMilliseconds)) {
        socket.waitForReadyRead(ReconnectMilliseconds);
    }
    if (socket.readLine().trimmed() != "taken") {
        throw Engine::Error("a game is already running on {0}{1}, but it does not answer; close it, or choose another "
                            "folder with --data-dir",
                            folder, HolderOf(folder));
    }
}

QString DataFolderLock::HolderOf(const QString& folder) {
    QFile lock(LockPath(folder));
    const QByteArray id = lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed() : QByteArray();
    return id.isEmpty() ? QString() : " (process " + QString::fromLatin1(id) + ")";
}

} // namespace Shell
