#include "shell/app/DataFolderLock.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/json/Json.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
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

/// Where the hand-over is listened for when the folder cannot hold a socket, or its path is too long for one: this
/// process's runtime folder, which is this user's alone, unlike the temporary folder that a bare name would go to.
QString RuntimeSocketPath(const QString& folder) {
    const QByteArray path = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/quillmere-" +
           QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16);
}

/// Anyone may replace a socket in a folder that all can write to: the game listens there only in one that is not.
bool IsClosedToOthers(const QString& folder) {
    return !QFileInfo(folder).permissions().testFlag(QFileDevice::WriteOther);
}

/// The lock file's lines: the holder's process id, and the socket that it listens on once it does.
QList<QByteArray> ReadLock(const QString& folder) {
    QFile lock(LockPath(folder));
    return lock.open(QIODevice::ReadOnly) ? lock.read(MaxMessageBytes).split('\n') : QList<QByteArray>();
}

/// Replaces the lock file's content; false, with errno set, when that fails.
bool WriteLock(int file, const QByteArray& content) {
    errno = EIO;
    return ::ftruncate(file, 0) == 0 && ::pwrite(file, content.data(), content.size(), 0) == content.size() &&
           ::fsync(file) == 0;
}

QByteArray ProcessLine() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n';
}

/// Whoever answers on the socket that the lock file names must be this user, or the folder's owner: anyone who can
/// write to the folder could name another socket there.
bool IsAnsweredByUs(const QLocalSocket& socket, const QString& folder) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           (peer.uid == ::getuid() || peer.uid == QFileInfo(folder).ownerId());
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
    if (!WriteLock(file, ProcessLine())) {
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
    // In the folder, so that a later start finds it whatever its environment; the lock file names it, so that one
    // elsewhere is found as well.
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    const auto listen = [this](const QString& name) {
        QLocalServer::removeServer(name); // Left behind by a game that was killed: only the lock's holder listens.
        return _server.listen(name);
    };
    const bool inFolder =
        IsClosedToOthers(folder) && listen(QFileInfo(folder).canonicalFilePath() + '/' + SocketFileName);
    if (!inFolder && !listen(RuntimeSocketPath(folder))) {
        Engine::Log::Warning("[DataFolder] Later starts on {0} cannot be handed over: {1}", folder,
                             _server.errorString());
        return;
    }
    if (!WriteLock(_file, ProcessLine() + QFile::encodeName(_server.fullServerName()) + '\n')) {
        Engine::Log::Warning("[DataFolder] Later starts on {0} cannot be handed over: {1}: {2}", folder,
                             LockPath(folder), qt_error_string(errno));
        _server.close();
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
    // The game may have taken the lock a moment ago, and not be listening yet; until then the lock may still name
    // the socket of a game before it, which nobody answers on.
    while (!waited.hasExpired(AnswerMilliseconds)) {
        if (const QByteArray name = ReadLock(folder).value(1); !name.isEmpty()) {
            socket.connectToServer(QFile::decodeName(name));
            if (socket.waitForConnected(ReconnectMilliseconds)) {
                break;
            }
        }
        QThread::msleep(ReconnectMilliseconds);
    }
    if (socket.state() == QLocalSocket::ConnectedState && !IsAnsweredByUs(socket, folder)) {
        throw Engine::Error("the socket that {0} names is not the game's: it belongs to another user; close the game "
                            "on {1}, or choose another folder with --data-dir",
                            LockPath(folder), folder);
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
    const QByteArray id = ReadLock(folder).value(0).trimmed();
    return id.isEmpty() ? QString() : " (process " + QString::fromLatin1(id) + ")";
}

} // namespace Shell
