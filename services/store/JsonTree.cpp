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

Refusal InvalidPath() {
    return {400, "Invalid path"};
}

void CheckDepth(qsizetype depth) {
    if (depth >= MaxDepth) {
        throw InvalidPath();
    }
}

/// `depth` is that of the node whose member the key names.
void CheckKey(std::string_view key, qsizetype depth) {
    if (!IsAllowed(key, depth)) {
        throw InvalidPath();
    }
}

/// Brings a value, in place, to the form in which a row keeps it, for a node `depth` keys deep: an object loses the
/// members that are null or come to nothing, a list keeps those as nulls that stand for missing entries, and a node
/// left with nothing vanishes. False when nothing is left. Raises a Refusal for a key that is not allowed, and for a
/// node that is too deep.
bool Normalise(Json& value, qsizetype depth) {
    if (value.is_array()) {
        bool filled = false;
        for (Json& entry : value) {
            CheckDepth(depth);
            if (Normalise(entry, depth + 1)) {
                filled = true;
            } else {
                entry = nullptr;
            }
        }
        return filled;
    }
    if (value.is_object()) {
        bool vanished = false;
        for (auto& [key, child] : value.items()) {
            CheckKey(key, depth);
            if (!Normalise(child, depth + 1)) {
                child = nullptr;
                vanished = true;
            }
        }
        if (vanished) {
            erase_if(value.get_ref<Json::object_t&>(), [](const auto& member) { return member.second.is_null(); });
        }
        return !value.empty();
    }
    return !value.is_null();
}

/// Reads a text without building it, to learn whether a row keeps it as it is, as Normalise would leave it, with all
/// its keys allowed. It stops at the first thing that needs more, for which the text is read in full, faults included.
class KeptText final : public nlohmann::json_sax<Json> {
public:
    explicit KeptText(qsizetype depth) : _depth(depth) {}

    bool null() override { return !_open.empty() && _open.back().isList && Entry(/*present*/ false); }
    bool boolean(bool) override { return Entry(); }
    bool number_integer(number_integer_t) override { return Entry(); }
    bool number_unsigned(number_unsigned_t) override { return Entry(); }
    bool number_float(number_float_t, const string_t&) override { return Entry(); }
    bool string(string_t&) override { return Entry(); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(/*isList*/ false); }
    bool key(string_t& key) override { return IsAllowed(key, Depth()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(/*isList*/ true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Node {
        bool isList;
        bool filled = false;
    };

    /// Of the innermost node that is open.
    qsizetype Depth() const { return _depth + qsizetype(_open.size()) - 1; }

    /// For a value inside the innermost node: an object's keys are checked on their own.
    bool Entry(bool present = true) {
        if (_open.empty()) {
            return true;
        }
        _open.back().filled = _open.back().filled || present;
        return !_open.back().isList || Depth() < MaxDepth;
    }

    bool Open(bool isList) {
        if (!Entry()) {
            return false;
        }
        _open.push_back({isList});
        return true;
    }

    bool Close() {
        const bool filled = _open.back().filled;
        _open.pop_back();
        return filled;
    }

    qsizetype _depth;
    std::vector<Node> _open;
};

bool IsKeptText(const QByteArray& text, qsizetype depth) {
    KeptText reader(depth);
    return Json::sax_parse(text.begin(), text.end(), &reader);
}

/// The number that a key is, written as numbers are; a list's entries are the children of those keys.
std::optional<std::size_t> IndexOf(const std::string& key) {
    const uint index = QByteArrayView(key).toUInt();
    return std::to_string(index) == key ? std::optional<std::size_t>(index) : std::nullopt;
}

/// Takes the child that a key names out of a node.
Json TakeChild(Json& node, const std::string& key) {
    if (node.is_object()) {
        const auto found = node.find(key);
        return found == node.end() ? Json() : std::move(*found);
    }
    if (const auto index = node.is_array() ? IndexOf(key) : std::nullopt; index && *index < node.size()) {
        return std::move(node[*index]);
    }
    return {};
}

/// A list as the numbered children that it stands for.
Json Numbered(Json list) {
    Json node = Json::object();
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (!list[index].is_null()) {
            node[std::to_string(index)] = std::move(list[index]);
        }
    }
    return node;
}

/// Puts `value` at `keys` inside `node`, as Set does in the tree.
void Place(Json& node, std::span<const QString> keys, Json value) {
    if (keys.empty()) {
        node = std::move(value);
        return;
    }
    const std::string key = keys.front().toStdString();
    if (node.is_array()) {
        // An entry of a list, or one more, is changed in place, since a list may be long.
        if (const auto index = IndexOf(key); index && *index <= node.size()) {
            if (*index == node.size()) {
                node.push_back(nullptr);
            }
            Place(node[*index], keys.subspan(1), std::move(value));
            if (node[*index].is_null() && std::ranges::all_of(node, &Json::is_null)) {
                node = nullptr;
            }
            return;
        }
        node = Numbered(std::move(node));
    } else if (!node.is_object()) {
        // A node that gains children stops being a leaf.
        if (value.is_null()) {
            return;
        }
        node = Json::object();
    }
    Json& child = node[key];
    Place(child, keys.subspan(1), std::move(value));
    if (child.is_null()) {
        node.erase(key);
    }
    if (node.empty()) {
        node = nullptr;
    }
}

/// Numbered children read back as a list when they fill more than half of its range; the entries between them are
/// null. Objects whose keys are all numbers are turned into such lists, and a row's lists are brought to them.
void RestoreLists(Json& node) {
    if (node.is_array()) {
        std::size_t filled = 0;
        std::size_t end = 0;
        for (std::size_t index = 0; index < node.size(); ++index) {
            if (!node[index].is_null()) {
                RestoreLists(node[index]);
                ++filled;
                end = index + 1;
            }
        }
        if (end < 2 * filled) {
            node.get_ref<Json::array_t&>().resize(end);
            return;
        }
        node = Numbered(std::move(node));
    }
    if (!node.is_object()) {
        return;
    }
    bool numbered = true;
    for (const auto& [key, child] : node.items()) {
        RestoreLists(child);
        const auto index = numbered ? IndexOf(key) : std::nullopt;
        numbered = index && *index + 1 < 2 * node.size();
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
        throw InvalidPath();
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
            Json child = TakeChild(root, key.toStdString());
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

void JsonTree::Set(const NodePath& path, Json value) {
    Write(path, Normalise(value, path.Keys().size()) ? Engine::ToUtf8(value) : QByteArray());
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
    if (text.size() <= MaxRowBytes || !row.value.is_structured() || row.value.size() > MaxRowsOfASplit) {
        _database.Run("UPDATE leaves SET value = CAST(? AS TEXT) WHERE path = ?", {text, row.path});
        return;
    }
    QList<QVariantList> children;
    for (const auto& [key, child] : row.value.items()) {
        if (!child.is_null()) {
            children.append({QString(row.path + QString::fromStdString(key) + '/'), Engine::ToUtf8(child)});
        }
    }
    _database.Run("DELETE FROM leaves WHERE path = ?", {row.path});
    _database.RunEach(Insert, children);
}

void JsonTree::Watch(const NodePath& path, QObject& context, Watcher watcher) {
    // Else a client that watches and stops, over and over, would pile up copies of the node until the next write.
    ForgetTheGone();
    const Json value = Get(path);
    _subscriptions.push_back({path, &context, watcher, value});
    watcher(value);
}

void JsonTree::Announce(const NodePath& changed) {
    ForgetTheGone();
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

void JsonTree::ForgetTheGone() {
    std::erase_if(_subscriptions, [](const Subscription& subscription) { return !subscription.context; });
}

} // namespace Services
