#pragma once

#include "data/storage/StorageFault.h"
#include "engine/core/Text.h"

#include <QLocalServer>

#include <functional>
#include <memory>

namespace Shell {

/// A data folder that the game cannot write to. The message names the folder, the cause and the remedy.
class UnwritableDataFolder : public Engine::Error {
public:
    UnwritableDataFolder(Data::StorageFault fault, const QString& message) : Error(message), fault(fault) {}

    Data::StorageFault fault;
};

/// Keeps a data folder to one game at a time, since two would undo each other's saves. The game that runs on it holds
/// a lock, which the system lets go of however the process ends, and listens on a local socket in the folder (or in
/// its own runtime folder, which the lock file then names, when the folder is one that others may write to or cannot
/// hold it), where a later start hands over what it was given.
class DataFolderLock {
public:
    /// In the data folder. It holds the id of the process that holds the folder, and then the socket it listens on.
    static constexpr auto FileName = "game.lock";
    static constexpr auto SocketFileName = "game.socket";

    ~DataFolderLock();
    Q_DISABLE_COPY_MOVE(DataFolderLock)

    /// Null when another game holds the folder. Makes the folder if need be, removes the temporary files that a game
    /// which was killed left there, and raises UnwritableDataFolder when it cannot be written or has no room left.
    static std::unique_ptr<DataFolderLock> Take(const QString& folder);
    /// Gives this start's arguments to the game that holds the folder, and waits for it to take them. Raises an error
    /// when it does not answer.
    static void HandOver(const QString& folder, const QStringList& arguments);
    /// " (process N)" for the game that holds the folder, or nothing when that is not known.
    static QString HolderOf(const QString& folder);

    /// Called on the main thread with the arguments of each start that was handed over.
    std::function<void(const QStringList& arguments)> onHandedOver = [](const QStringList&) {};

private:
    DataFolderLock(int file, const QString& folder);

    int _file;
    QLocalServer _server;
};

} // namespace Shell
