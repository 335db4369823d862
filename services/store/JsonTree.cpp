#include "services/store/JsonTree.h"

#include "services/http/Message.h"
#include "services/store/Database.h"

namespace Services {
namespace {

constexpr int MaxDepth = 32;
constexpr int MaxKeyLength = 256;
/// A row that writes below it make larger than a body is split into a row for each child, so that no write costs
/// much more than the largest body.
constexpr qsizetype MaxRowBytes = MaxBodyBytes;
/// Unless it has more children than this: each row costs a statement to write and to read, so a row for each member
/// of a body's worth of small ones would make this write, and every read of the node, take seconds.
constexpr std::size_t MaxRowsOfASplit = 1024;

/// Selects the rows at and below a prefix. '0' is the character after '/'.
constexpr auto Below = " FROM leaves WHERE path >= ? AND path < ?";
/// Values are given as UTF-8, which is how the file keeps text, to spare two conversions of a large one.
constexpr auto Insert = "INSERT INTO leaves VALUES (?, CAST(? AS TEXT))";

QVariantList RangeOf(const NodePath& path) {
    if (path.Keys().isEmpty()) {
        throw Refusal::Denied();
    }
    return {path.Prefix(), path.Prefix().chopped(1) + '0'};
}

bool IsReserved(char16_t letter) {
    return letter < u' ' || std::u16string_view(u"./$#[]\x7f").find(letter) != std::u16string_view::npos;
}

/// For the keys of a body, of which there may be hundreds of thousands. Their text is UTF-8, whose bytes below 128 are
/// letters of their own, and whose letters are at least as many as their bytes.
bool IsAllowed(std::string_view key, qsizetype depth) {
    const auto isReserved = [](unsigned char byte) { return IsReserved(byte); };
    return depth < MaxDepth && (key.size() <= MaxKeyLength ? !key.empty() && std::ranges::none_of(key, isReserved)
                                                           : NodePath::IsKey(QString::fromUtf8(key)));
}

/// `depth` is that of the node whose member the key names.
void CheckKey(std::string_view key, qsizetype depth) {
    if (!IsAllowed(key, depth)) {
        throw Refusal(400, "Invalid path");
    }
}

/// Whether the tree keeps a value as it is: with no lists, nulls or empty nodes in it. Raises a Refusal, as Stored
/// does, for what it has checked before it knows.
bool IsKept(const Json& value, qsizetype depth) {
    if (!value.is_structured()) {
        return true;
    }
    if (!value.is_object() || value.empty()) {
        return false;
    }
    for (const auto& [key, child] : value.items()) {
        CheckKey(key, depth);
        if (child.is_null() || !IsKept(child, depth + 1)) {
            return false;
        }
    }
    return true;
}

/// A value as the tree keeps it, for a node `depth` keys deep: lists become numbered children, and nulls and empty
/// nodes vanish. Raises a Refusal for a key that is not allowed, and for a node that is too deep.
Json Stored(const Json& value, qsizetype depth) {
    if (!value.is_structured()) {
        return value;
    }
    Json node = Json::object();
    for (const auto& [key, child] : value.items()) {
        CheckKey(key, depth);
        if (Json kept = Stored(child, depth + 1); !kept.is_null()) {
            node[key] = std::move(kept);
        }
    }
    return node.empty() ? Json() : node;
}

/// Reads a text without building it, to learn whether the tree keeps it as it is and all its keys are allowed. It
/// stops at the first thing that needs more, for which the text is read in full, faults included.
class KeptText final : public nlohmann::json_sax<Json> {
public:
    explicit KeptText(qsizetype depth) : _depth(depth - 1) {}

    bool null() override { return false; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override {
        ++_depth;
        _empty = true;
        return true;
    }
    bool key(string_t& key) override {
        _empty = false;
        return IsAllowed(key, _depth);
    }
    bool end_object() override {
        --_depth;
        return !_empty;
    }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    /// Of the object being read.
    qsizetype _depth;
    bool _empty = false;
};

bool IsKeptText(const QByteArray& text, qsizetype depth) {
    KeptText reader(depth);
    return Json::sax_parse(text.begin(), text.end(), &reader);
}

/// Puts `value` at `keys` inside `node`, as Set does in the tree.
void Place(Json& node, std::span<const QString> keys, Json value) {
    if (keys.empty()) {
        node = std::move(value);
        return;
    }
    if (!node.is_object()) {
        // A node that gains children stops being a leaf.
        if (value.is_null()) {
            return;
        }
        node = Json::object();
    }
    const std::string key = keys.front().toStdString();
    Json& child = node[key];
    Place(child, keys.subspan(1), std::move(value));
    if (child.is_null()) {
        node.erase(key);
    }
    if (node.empty()) {
        node = nullptr;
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
    return !key.isEmpty() && key.size() <= MaxKeyLength &&
           std::ranges::none_of(key, [](QChar letter) { return IsReserved(letter.unicode()); });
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
    Json root;
    if (std::optional<Row> row = RowHolding(path, path.Keys().size())) {
        root = std::move(row->value);
        for (const QString& key : path.Keys().mid(row->path.count('/'))) {
            Json child = root.is_object() ? std::move(root[key.toStdString()]) : Json();
            root = std::move(child);
        }
    } else {
        const qsizetype prefixLength = path.Prefix().size();
        for (const QStringList& row :
             _database.Run(QString("SELECT path, value") + Below + " ORDER BY rowid", RangeOf(path))) {
            Json* node = &root;
            for (const QString& key : row[0].mid(prefixLength).split('/', Qt::SkipEmptyParts)) {
                node = &(*node)[key.toStdString()];
            }
            *node = Engine::ParseJson(row[1]);
        }
    }
    RestoreLists(root);
    return root;
}

void JsonTree::Set(const NodePath& path, const Json& value) {
    // A large value is most often kept as it is, and is then not copied.
    const bool kept = IsKept(value, path.Keys().size());
    const Json changed = kept ? Json() : Stored(value, path.Keys().size());
    const Json& stored = kept ? value : changed;
    Write(path, stored.is_null() ? QByteArray() : Engine::ToUtf8(stored));
}

void JsonTree::SetText(const NodePath& path, const QByteArray& text) {
    if (IsKeptText(text, path.Keys().size())) {
        Write(path, text);
    } else {
        Set(path, Engine::ParseJson(text));
    }
}

void JsonTree::Write(const NodePath& path, const QByteArray& text) {
    const QVariantList range = RangeOf(path);
    _database.Transaction([&] {
        if (std::optional<Row> row = RowHolding(path, path.Keys().size() - 1)) {
            Place(row->value, path.Keys().mid(row->path.count('/')), text.isEmpty() ? Json() : Engine::ParseJson(text));
            Rewrite(*row);
            return;
        }
        _database.Run(QString("DELETE") + Below, range);
        if (!text.isEmpty()) {
            _database.Run(Insert, {path.Prefix(), text});
        }
    });
    Announce(path);
}

std::optional<JsonTree::Row> JsonTree::RowHolding(const NodePath& path, qsizetype depth) const {
    QVariantList prefixes;
    for (qsizetype keys = 1; keys <= depth; ++keys) {
        prefixes.append(QString(path.Keys().first(keys).join('/') + '/'));
    }
    if (prefixes.isEmpty()) {
        return std::nullopt;
    }
    const QString marks = QString("?,").repeated(prefixes.size()).chopped(1);
    const auto rows = _database.Run("SELECT path, value FROM leaves WHERE path IN (" + marks + ")", prefixes);
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return Row{rows.first()[0], Engine::ParseJson(rows.first()[1])};
}

void JsonTree::Rewrite(const Row& row) {
    if (row.value.is_null()) {
        _database.Run("DELETE FROM leaves WHERE path = ?", {row.path});
        return;
    }
    const QByteArray text = Engine::ToUtf8(row.value);
    if (text.size() <= MaxRowBytes || !row.value.is_object() || row.value.size() > MaxRowsOfASplit) {
        _database.Run("UPDATE leaves SET value = CAST(? AS TEXT) WHERE path = ?", {text, row.path});
        return;
    }
    QList<QVariantList> children;
    for (const auto& [key, child] : row.value.items()) {
        children.append({QString(row.path + QString::fromStdString(key) + '/'), Engine::ToUtf8(child)});
    }
    _database.Run("DELETE FROM leaves WHERE path = ?", {row.path});
    _database.RunEach(Insert, children);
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
