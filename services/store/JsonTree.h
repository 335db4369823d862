#pragma once

#include "engine/json/Json.h"

#include <QPointer>
#include <QStringList>

namespace Services {

class Database;

/// The keys that lead to a node. Only valid ones can be made.
class NodePath {
public:
    /// Raises a Refusal for a key that is not allowed, for an empty one (but for a slash at the end, which names the
    /// same node), and for a path that is too deep.
    explicit NodePath(const QString& path) : NodePath(path.split('/')) {}
    /// The same for keys that are already apart, as a URL's decoded segments are.
    explicit NodePath(QStringList keys);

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
/// that row, and a write above rows replaces them. So a body costs one row however many leaves it has, unless it is
/// large. The rows of older versions hold one leaf each, which is such a tree too.
class JsonTree {
public:
    using Watcher = std::function<void(const Engine::Json&)>;

    /// A node whose text is larger is kept in more rows than one, so that a write or a read of a small part of it
    /// costs in proportion to the part: its small members in parts by their keys, and each large one in rows of its
    /// own, in the same way.
    static constexpr qsizetype MaxRowBytes = 256 << 10;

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

    /// The row that holds the node, at its path or above it: of its own up to `depth` keys deep, or a part of a node
    /// above it. For a write, also the part of its parent that would hold it.
    std::optional<Row> RowHolding(const NodePath& path, qsizetype depth, bool forWrite) const;
    /// Puts the text of a value that the tree keeps as it is in place of the node; an empty one removes it.
    void Write(const NodePath& path, const QByteArray& text);
    /// The rows of a node that has none: one, or parts and rows of their own for its members when it is too large.
    void Insert(const QString& prefix, const QByteArray& text);
    /// Writes back a row that was changed inside: gone when empty, and in more rows when too large.
    void Rewrite(Row& row);
    void Announce(const NodePath& changed);
    /// Drops the watchers whose context has gone, with what they hold.
    void ForgetTheGone();

    Database& _database;
    std::vector<Subscription> _subscriptions;
};

} // namespace Services
