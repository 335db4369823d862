#pragma once

#include "engine/json/Json.h"

#include <QPointer>
#include <QStringList>

namespace Services {

class Database;

/// The keys that lead to a node. Only valid ones can be made.
class NodePath {
public:
    /// Raises a Refusal for a key that is not allowed, and for a path that is too deep.
    explicit NodePath(const QString& path);

    static bool IsKey(const QString& key);

    NodePath Child(const QString& key) const;
    const QStringList& Keys() const { return _keys; }
    /// Each key with a slash after it, so that a node's prefix starts those of all the nodes below it.
    QString Prefix() const { return _keys.isEmpty() ? "" : _keys.join('/') + '/'; }

private:
    QStringList _keys;
};

/// The players' records, as one tree that is stored leaf by leaf. Like a hosted database it has no lists: their
/// entries are numbered children, so that an empty one vanishes, and numbered children are read back as a list.
class JsonTree {
public:
    using Watcher = std::function<void(const Engine::Json&)>;

    explicit JsonTree(Database& database) : _database(database) {}

    /// Null when there is no such node.
    Engine::Json Get(const NodePath& path) const;
    /// Replaces the node; null removes it.
    void Set(const NodePath& path, const Engine::Json& value);

    /// Gives the node's value now and after each change, for as long as `context` exists.
    void Watch(const NodePath& path, QObject& context, Watcher watcher);

private:
    struct Subscription {
        NodePath path;
        QPointer<QObject> context;
        Watcher watcher;
        Engine::Json value;
    };

    void Announce(const NodePath& changed);

    Database& _database;
    std::vector<Subscription> _subscriptions;
};

} // namespace Services
