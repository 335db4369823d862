#include "services/store/JsonTree.h"

#include "services/http/Message.h"
#include "services/store/Database.h"

namespace Services {
namespace {

constexpr int MaxDepth = 32;
constexpr int MaxKeyLength = 256;

/// Selects the leaves at and below a prefix. '0' is the character after '/'.
constexpr auto Below = " FROM leaves WHERE path >= ? AND path < ?";

QVariantList RangeOf(const NodePath& path) {
    if (path.Keys().isEmpty()) {
        throw Refusal::Denied();
    }
    return {path.Prefix(), path.Prefix().chopped(1) + '0'};
}

void Flatten(const NodePath& path, const Json& value, QList<QVariantList>& leaves) {
    if (value.is_structured()) {
        for (const auto& [key, child] : value.items()) {
            Flatten(path.Child(QString::fromStdString(key)), child, leaves);
        }
    } else if (!value.is_null()) {
        leaves.append({path.Prefix(), Engine::ToText(value)});
    }
}

/// Turns objects whose keys are all numbers, and fill more than half of their range, into arrays.
void RestoreLists(Json& node) {
    if (!node.is_object()) {
        return;
    }
    bool numbered = true;
    for (const auto& [key, child] : node.items()) {
        RestoreLists(child);
        const uint index = QByteArrayView(key).toUInt();
        numbered = numbered && std::to_string(index) == key && index + std::size_t(1) < 2 * node.size();
    }
    if (numbered) {
        Json list = Json::array();
        for (const auto& [key, child] : node.items()) {
            list[std::stoul(key)] = std::move(child);
        }
        node = std::move(list);
    }
}

} // namespace

NodePath::NodePath(const QString& path) {
    for (const QString& key : path.split('/', Qt::SkipEmptyParts)) {
        *this = Child(key);
    }
}

bool NodePath::IsKey(const QString& key) {
    const auto isReserved = [](QChar letter) { return letter < u' ' || QStringView(u"./$#[]\x7f").contains(letter); };
    return !key.isEmpty() && key.size() <= MaxKeyLength && std::ranges::none_of(key, isReserved);
}

NodePath NodePath::Child(const QString& key) const {
    if (!IsKey(key) || _keys.size() >= MaxDepth) {
        throw Refusal(400, "Invalid path");
    }
    NodePath child = *this;
    child._keys.append(key);
    return child;
}

Json JsonTree::Get(const NodePath& path) const {
    const qsizetype prefixLength = path.Prefix().size();
    Json root;
    for (const QStringList& leaf :
         _database.Run(QString("SELECT path, value") + Below + " ORDER BY rowid", RangeOf(path))) {
        Json* node = &root;
        for (const QString& key : leaf[0].mid(prefixLength).split('/', Qt::SkipEmptyParts)) {
            node = &(*node)[key.toStdString()];
        }
        *node = Engine::ParseJson(leaf[1]);
    }
    RestoreLists(root);
    return root;
}

void JsonTree::Set(const NodePath& path, const Json& value) {
    QList<QVariantList> leaves;
    Flatten(path, value, leaves);
    // A node that gains children stops being a leaf.
    QList<QVariantList> parents;
    for (qsizetype depth = 1; !leaves.isEmpty() && depth < path.Keys().size(); ++depth) {
        parents.append(QVariantList{QString(path.Keys().first(depth).join('/') + '/')});
    }
    _database.Transaction([&] {
        _database.Run(QString("DELETE") + Below, RangeOf(path));
        _database.RunEach("DELETE FROM leaves WHERE path = ?", parents);
        _database.RunEach("INSERT INTO leaves VALUES (?, ?)", leaves);
    });
    Announce(path);
}

void JsonTree::Watch(const NodePath& path, QObject& context, Watcher watcher) {
    const Json value = Get(path);
    _subscriptions.push_back({path, &context, watcher, value});
    watcher(value);
}

void JsonTree::Announce(const NodePath& changed) {
    std::erase_if(_subscriptions, [](const Subscription& subscription) { return !subscription.context; });
    const QString prefix = changed.Prefix();
    for (Subscription& subscription : _subscriptions) {
        const QString watched = subscription.path.Prefix();
        if (!watched.startsWith(prefix) && !prefix.startsWith(watched)) {
            continue;
        }
        if (Json value = Get(subscription.path); value != subscription.value) {
            subscription.value = std::move(value);
            subscription.watcher(subscription.value);
        }
    }
}

} // namespace Services
