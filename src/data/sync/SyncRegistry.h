#pragma once

#include "engine/async/Future.h"

#include <QStringList>

namespace Data {

/// Remembers, across restarts, the data keys whose records the server may not have got, and still wait to be pushed.
/// Its operations run one after another, each on what the file holds by then, and each is done once the file is.
class SyncRegistry {
public:
    static constexpr auto FILE_NAME = "sync_registry.json";

    /// Replaces the keys in memory with those of the file. Every operation below but Save starts with it.
    static Engine::Future<> EnsureLoaded();
    /// Starts to write the keys in memory.
    static void Save();

    static Engine::Future<> Register(const QStringList& keys);
    /// In the order they were first registered.
    static Engine::Future<QStringList> GetAll();
    static Engine::Future<bool> Contains(const QString& key);
    /// The file goes with the last key.
    static Engine::Future<> Remove(const QStringList& keys);
    static Engine::Future<> Clear();

    /// All accounts of the device share the file, and the next one's push would strike off what the previous one is
    /// still owed. So that is kept under the previous user's name, and counts again when they are back. Where the
    /// records move with the player, as what was played offline moves into the account signed in to, the keys count
    /// for the next user too.
    static Engine::Future<> SwitchUser(const QString& previousUserID, const QString& nextUserID, bool recordsMove);
};

} // namespace Data
