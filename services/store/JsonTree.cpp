#include "services/store/JsonTree.h"

#include "services/http/Message.h"
#include "services/store/Database.h"

#include <ranges>
#include <unordered_map>

namespace Services {
namespace {

constexpr int MaxDepth = 32;
constexpr int MaxKeyLength = 256;
/// A node's members are spread over this many parts by their keys. Each row costs a statement to write and to read,
/// so a row for each of a body's worth of small members would make every read of the node take seconds.
constexpr std::uint32_t Parts = 128;
/// A member larger than this, of a node in parts, has rows of its own, so that a large member does not make its part
/// costly to write beside it.
constexpr qsizetype MaxSharedBytes = 16 << 10;

/// Selects the rows at and below a prefix. '0' is the character after '/'.
constexpr auto Below = " FROM leaves WHERE path >= ? AND path < ?";
/// Values are given as UTF-8, which is how the file keeps text, to spare two conversions of a large one.
constexpr auto InsertRow = "INSERT INTO leaves VALUES (?, CAST(? AS TEXT))";
/// A row written again keeps its place among the node's, and so its member's place when the node is read.
constexpr auto PutRow =
    "INSERT INTO leaves VALUES (?, CAST(? AS TEXT)) ON CONFLICT (path) DO UPDATE SET value = excluded.value";
/// The rows below a prefix, but not the row at it.
constexpr auto DeleteBelow = "DELETE FROM leaves WHERE path > ? AND path < ?";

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

/// Which part of a node in parts keeps a member. The hash is written out, since the rows outlive the program.
std::uint32_t PartNumberOf(std::string_view key) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : key) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    }
    return hash % Parts;
}

/// The row of a part: the node's prefix, then '#', which no key holds, and the part's number.
QString PartOf(const QString& prefix, std::uint32_t number) {
    return prefix + '#' + QString::number(number);
}

bool IsPart(const QString& rowPath) {
    return rowPath.section('/', -1).startsWith('#');
}

/// The member of an object or the entry of a list, in a text whose validity is known.
struct Member {
    /// In UTF-8, without its escapes.
    std::string key;
    /// As it stands in the text: quoted, and with its escapes.
    QByteArrayView quotedKey;
    QByteArrayView value;
};

/// Reads over a JSON text that is known to be valid.
class Scanner {
public:
    explicit Scanner(QByteArrayView text) : _text(text) {}

    /// Gives each member of an object, or each entry of a list, named by its number, but for the missing ones. False
    /// for what has no members.
    template <class Visit>
    bool ForEachMember(Visit&& visit) {
        SkipSpace();
        if (_at >= _text.size() || (_text[_at] != '{' && _text[_at] != '[')) {
            return false;
        }
        const bool isList = _text[_at++] == '[';
        Member member;
        for (qsizetype index = 0;; ++index) {
            SkipSpace();
            if (_text[_at] == '}' || _text[_at] == ']') {
                return true;
            }
            if (isList) {
                member.key = std::to_string(index);
            } else {
                const qsizetype start = _at;
                SkipString();
                member.quotedKey = _text.sliced(start, _at - start);
                const QByteArrayView key = member.quotedKey.sliced(1).chopped(1);
                member.key = key.contains('\\') ? Engine::ParseJson(member.quotedKey.toByteArray()).get<std::string>()
                                                : std::string(key.data(), key.size());
                SkipSpace();
                ++_at;
                SkipSpace();
            }
            const qsizetype start = _at;
            SkipValue();
            member.value = _text.sliced(start, _at - start);
            if (!isList || member.value != "null") {
                visit(member);
            }
            SkipSpace();
            if (_text[_at] == ',') {
                ++_at;
            }
        }
    }

private:
    static bool IsSpace(char letter) { return letter == ' ' || letter == '\n' || letter == '\r' || letter == '\t'; }

    void SkipSpace() {
        while (_at < _text.size() && IsSpace(_text[_at])) {
            ++_at;
        }
    }

    void SkipString() {
        for (++_at; _text[_at] != '"'; ++_at) {
            _at += _text[_at] == '\\' ? 1 : 0;
        }
        ++_at;
    }

    void SkipValue() {
        const char first = _text[_at];
        if (first == '"') {
            SkipString();
            return;
        }
        if (first != '{' && first != '[') {
            // A number, true, false or null.
            const auto ends = [](char letter) { return std::strchr(",}] \t\r\n", letter) != nullptr; };
            while (_at < _text.size() && !ends(_text[_at])) {
                ++_at;
            }
            return;
        }
        int depth = 0;
        do {
            const char letter = _text[_at];
            if (letter == '"') {
                SkipString();
                continue;
            }
            depth += letter == '{' || letter == '[' ? 1 : (letter == '}' || letter == ']' ? -1 : 0);
            ++_at;
        } while (depth > 0);
    }

    QByteArrayView _text;
    qsizetype _at = 0;
};

/// Whether a text gives one of its large members more than once, of which the last value counts: its own rows and a
/// part would each claim it.
bool IsRepeated(const QByteArray& text, const std::vector<Member>& large) {
    if (large.empty()) {
        return false;
    }
    std::unordered_map<std::string_view, int> seen;
    for (const Member& member : large) {
        seen.emplace(member.key, 0);
    }
    bool isRepeated = false;
    Scanner(text).ForEachMember([&](const Member& member) {
        const auto found = seen.find(member.key);
        isRepeated = isRepeated || (found != seen.end() && ++found->second > 1);
    });
    return isRepeated;
}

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

NodePath::NodePath(QStringList keys) {
    if (!keys.isEmpty() && keys.back().isEmpty()) {
        keys.removeLast();
    }
    for (const QString& key : keys) {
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
    if (std::optional<Row> row = RowHolding(path, path.Keys().size(), /*forWrite*/ false)) {
        root = std::move(row->value);
        for (const QString& key : path.Keys().mid(row->path.count('/'))) {
            Json child = TakeChild(root, key.toStdString());
            root = std::move(child);
        }
    } else {
        const qsizetype prefixLength = path.Prefix().size();
        const auto nodeAt = [&root](const QString& keys) {
            Json* node = &root;
            for (const QString& key : keys.split('/', Qt::SkipEmptyParts)) {
                node = &(*node)[key.toStdString()];
            }
            return node;
        };
        // The members of the parts of each node, as one text, which is read at once as a single row would be.
        std::map<QString, QByteArray> parts;
        for (const QStringList& row :
             _database.Run(QString("SELECT path, value") + Below + " ORDER BY rowid", RangeOf(path))) {
            const QString keys = row[0].mid(prefixLength);
            if (IsPart(keys)) {
                const QByteArray text = row[1].toUtf8();
                const QByteArrayView inside = QByteArrayView(text).trimmed().sliced(1).chopped(1);
                QByteArray& members = parts[keys.section('/', 0, -2)];
                if (members.isEmpty()) {
                    members = "{";
                }
                if (!inside.isEmpty()) {
                    members += members.size() > 1 ? "," : "";
                    members += inside;
                }
            } else {
                *nodeAt(keys) = Engine::ParseJson(row[1]);
            }
        }
        for (auto& [keys, members] : parts) {
            Json* node = nodeAt(keys);
            Json value = Engine::ParseJson(members + '}');
            if (node->is_null()) {
                *node = std::move(value);
            } else {
                for (auto& [key, member] : value.items()) {
                    (*node)[key] = std::move(member);
                }
            }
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
        if (std::optional<Row> row = RowHolding(path, path.Keys().size() - 1, /*forWrite*/ true)) {
            // The node's own rows, when its parent's part is to hold it instead.
            _database.Run(QString("DELETE") + Below, range);
            Place(row->value, path.Keys().mid(row->path.count('/')), text.isEmpty() ? Json() : Engine::ParseJson(text));
            Rewrite(*row);
            return;
        }
        _database.Run(DeleteBelow, range);
        if (!text.isEmpty()) {
            Insert(path.Prefix(), text);
        } else {
            _database.Run("DELETE FROM leaves WHERE path = ?", {path.Prefix()});
        }
    });
    Announce(path);
}

std::optional<JsonTree::Row> JsonTree::RowHolding(const NodePath& path, qsizetype depth, bool forWrite) const {
    const QStringList& keys = path.Keys();
    // By how deep the node is that each would hold: a row of its own, or a part of its parent's.
    QList<std::pair<QString, qsizetype>> candidates;
    for (qsizetype held = 1; held <= keys.size(); ++held) {
        const QString parent = keys.first(held - 1).join('/');
        if (held > 1) {
            candidates.append({PartOf(parent + '/', PartNumberOf(keys[held - 1].toStdString())), held});
        }
        if (held <= depth) {
            candidates.append({(held > 1 ? parent + '/' : QString()) + keys[held - 1] + '/', held});
        }
    }
    if (candidates.isEmpty()) {
        return std::nullopt;
    }
    QVariantList paths;
    for (const auto& candidate : candidates) {
        paths.append(candidate.first);
    }
    const QString marks = QString("?,").repeated(paths.size()).chopped(1);
    QHash<QString, QString> found;
    for (const QStringList& row :
         _database.Run("SELECT path, value FROM leaves WHERE path IN (" + marks + ")", paths)) {
        found.insert(row[0], row[1]);
    }
    for (const auto& [candidate, held] : candidates) {
        const auto row = found.constFind(candidate);
        if (row == found.cend()) {
            continue;
        }
        Row holding{candidate, Engine::ParseJson(*row)};
        // A part holds only some of the node's members; a new member goes into its part, if there is one.
        if (!IsPart(candidate) || holding.value.contains(keys[held - 1].toStdString()) ||
            (forWrite && held == keys.size())) {
            return holding;
        }
    }
    return std::nullopt;
}

void JsonTree::Insert(const QString& prefix, const QByteArray& text) {
    std::vector<QByteArray> parts(Parts);
    std::vector<Member> large;
    const bool hasMembers = text.size() > MaxRowBytes && Scanner(text).ForEachMember([&](const Member& member) {
        if (member.value.size() > MaxSharedBytes) {
            large.push_back(member);
            return;
        }
        QByteArray& part = parts[PartNumberOf(member.key)];
        if (part.isEmpty()) {
            part.reserve(text.size() / Parts * 5 / 4);
        }
        part += part.isEmpty() ? '{' : ',';
        if (member.quotedKey.isEmpty()) {
            part += '"' + QByteArray::fromStdString(member.key) + '"';
        } else {
            part += member.quotedKey;
        }
        part += ':';
        part += member.value;
    });
    if (!hasMembers || IsRepeated(text, large)) {
        _database.Run(PutRow, {prefix, text});
        return;
    }
    _database.Run("DELETE FROM leaves WHERE path = ?", {prefix});
    for (const Member& member : large) {
        Insert(prefix + QString::fromStdString(member.key) + '/', member.value.toByteArray());
    }
    QList<QVariantList> rows;
    for (std::uint32_t number = 0; number < Parts; ++number) {
        if (!parts[number].isEmpty()) {
            rows.append({PartOf(prefix, number), parts[number] += '}'});
        }
    }
    _database.RunEach(InsertRow, rows);
}

void JsonTree::Rewrite(Row& row) {
    if (row.value.is_null()) {
        _database.Run("DELETE FROM leaves WHERE path = ?", {row.path});
        return;
    }
    QByteArray text = Engine::ToUtf8(row.value);
    if (text.size() > MaxRowBytes && !IsPart(row.path)) {
        Insert(row.path, text);
        return;
    }
    if (text.size() > MaxRowBytes) {
        // The part's large members leave it for rows of their own.
        const QString prefix = row.path.section('/', 0, -2) + '/';
        erase_if(row.value.get_ref<Json::object_t&>(), [&](const auto& member) {
            const QByteArray value = Engine::ToUtf8(member.second);
            if (value.size() <= MaxSharedBytes) {
                return false;
            }
            Insert(prefix + QString::fromStdString(member.first) + '/', value);
            return true;
        });
        if (row.value.empty()) {
            _database.Run("DELETE FROM leaves WHERE path = ?", {row.path});
            return;
        }
        text = Engine::ToUtf8(row.value);
    }
    _database.Run("UPDATE leaves SET value = CAST(? AS TEXT) WHERE path = ?", {text, row.path});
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
