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

/// The players' records, as one tree. Like a hosted database it has no lists: their entries are numbered children,
/// so that an empty one vanishes, and numbered children are read back as a list.
///
/// A row holds the value last written at its path, and no row's path begins another's: a write below a row changes
/// that row, and a write above rows replaces them. So a body costs one row however many leaves it has. The rows of
/// older versions hold one leaf each, which is such a tree too.
class JsonTree {
public:
    using Watcher = std::function<void(const Engine::Json&)>;

    explicit JsonTree(Database& database) : _database(database) {}

    /// Null when there is no such node.
    Engine::Json Get(const NodePath& path) const;
    /// Replaces the node; null removes it.
    void Set(const NodePath& path, Engine::Json value);
    /// The same for a value given as JSON text, which a large body mostly is: when the tree keeps it as it is, it is
    /// only checked, and not built. Raises an Engine::JsonError for what is no JSON.
    void SetText(const NodePath& path, const QByteArray& text);

    /// Gives the node's value now and after each change, for as long as `context` exists.
    void Watch(const NodePath& path, QObject& context, Watcher watcher);

private:
    struct Subscription {
        NodePath path;
        QPointer<QObject> context;
        Watcher watcher;
        Engine::Json value;
    };

    struct Row {
        QString path;
        Engine::Json value;
    };

    /// The row at the path or above it, up to `depth` keys deep.
    std::optional<Row> RowHolding(const NodePath& path, qsizetype depth) const;
    /// Puts the text of a value that the tree keeps as it is in place of the node; an empty one removes it.
    void Write(const NodePath& path, const QByteArray& text);
    /// Writes back a row that was changed inside: gone when empty, and a row for each child when too large.
    void Rewrite(const Row& row);
    void Announce(const NodePath& changed);
    /// Drops the watchers whose context has gone, with what they hold.
    void ForgetTheGone();

    Database& _database;
    std::vector<Subscription> _subscriptions;
};

} // namespace Services
