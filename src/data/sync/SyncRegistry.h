#pragma once

#include "engine/async/Future.h"

#include <QStringList>

namespace Data {

/// Remembers, across restarts, the data keys whose records the server may not have got, and still wait to be pushed.
/// Its operations run one after another, each on what the file holds by then.
class SyncRegistry {
public:
    static constexpr auto FILE_NAME = "sync_registry.json";

    static Engine::Future<> Register(const QStringList& keys);
    /// In the order they were first registered.
    static Engine::Future<QStringList> GetAll();
    static Engine::Future<bool> Contains(const QString& key);
    /// The file goes with the last key.
    static Engine::Future<> Remove(const QStringList& keys);
    static Engine::Future<> Clear();
};

} // namespace Data
