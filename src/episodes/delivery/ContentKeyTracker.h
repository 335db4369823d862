#pragma once

#include "engine/container/Container.h"

#include <QStringList>

namespace Episodes {

/// Remembers which content keys the game has asked for, and which the player has downloaded for offline play.
class ContentKeyTracker : public Engine::IStartable {
public:
    static constexpr auto SaveFileName = "addressables_keys.json";
    static constexpr auto DownloadFileName = "cached_scenes.json";

    /// The plain file of earlier versions.
    static QString SavePath();

    void Initialize() override;

    void AddKey(const QString& key);
    void AddDownloadKey(const QStringList& keys);
    /// Whether the scene may be opened without a connection.
    bool HashKey(const QString& key) const { return _downloaded.keys.contains(key) && _loaded.keys.contains(key); }
    QStringList GetTrackedKeys() const { return _loaded.keys; }
    Engine::Future<> ClearAllKeys();

private:
    struct KeySet {
        const char* file;
        QStringList keys;
    };

    Engine::Task<> ReadFiles();
    Engine::Task<> Read(KeySet& set);
    Engine::Task<bool> MigrateLegacyFile();
    void Add(KeySet& set, const QStringList& keys);
    Engine::Task<> SaveOnceRead(const KeySet& set);
    Engine::Task<> Clear();

    KeySet _loaded{SaveFileName};
    KeySet _downloaded{DownloadFileName};
    Engine::Future<> _reading = Engine::Ready();
    Engine::Owner _owner;
};

} // namespace Episodes
