/*
 * Drives the services over REST, the event stream and websockets, and checks what they grant,
 * refuse, store and hold in memory. The fixture makes players, trades claims for tokens and sends
 * frames; its websocket helpers need Connect first. LeafRows is a plain model of the stored tree,
 * updated before each write to the services and compared with them after it. RawClient and
 * RawWebSocket write bytes by hand, so that they can stop halfway or stop reading, which the
 * ordinary clients do not offer. Sizes and counts in the load tests are derived from the limits in
 * Services.
 */
#include "tests/support/ServicesTest.h"

#include "platform/websocket/IWebSocket.h"
#include "services/http/Message.h"
#include "services/store/Database.h"
#include "services/store/JsonTree.h"

#include <QProcess>
#include <QTcpSocket>

#include <random>

namespace {

using namespace Platform;
using namespace testing;
using Engine::Json;
using Engine::ParseJson;
using Engine::TextOf;

/// `{"k":{"k":…1}}`, with as many keys.
QByteArray Nested(int keys, const QByteArray& inside = "1") {
    // Nested(2, "[1]") gives {"k":{"k":[1]}}, so the depth is the number of keys plus whatever the
    // inside adds.
    return QByteArray("{\"k\":").repeated(keys) + inside + QByteArray("}").repeated(keys);
}

/// Speaks to the services as any program on this machine could.
class ServicesTest : public Tests::ServicesTest {
protected:
    // A claim is an id with a token, and the two need not belong together: tests pair one player's
    // id with another's token, or with the word "unverified", to see what is refused.
    struct Player {
        QString id;
        QString accessToken;
    };

    // RefusedPathTest sends requests from its member initializers, which run after this
    // constructor and before SetUp, so the platform has to be installed here and not in SetUp.
    ServicesTest() { InstallPlatform(); }

    HttpResponse Send(const HttpRequest& request) { return Await(Locate<IHttpClient>().Send(request)); }
    Json Post(const QString& url, const Json& body) { return ParseJson(Send(HttpRequest::WithJson(url, body)).body); }

    // The fingerprint follows from the device: "phone" registers with "phone-print", which a test
    // can present later to Authenticate.
    Player NewPlayer(const QString& device) {
        const Json grant =
            Post(endpoints.account + "/anonymous", {{"deviceId", device}, {"fingerprint", device + "-print"}});
        return {TextOf(grant, "userId"), TextOf(grant, "token")};
    }

    /// Empty when the claim is refused.
    QString DatabaseToken(const Player& claim) {
        // Two exchanges: the claim buys a custom token, and that one buys the database token. The
        // first answer is not checked, so a refusal at either step shows only in the text returned
        // at the end.
        const Json answer = Post(endpoints.functions + "/getCustomTokenCallable",
                                 {{"data", {{"uid", claim.id}, {"token", claim.accessToken}}}});
        const QString customToken = TextOf(Engine::Member(answer, "result"), "token");
        return TextOf(Post(endpoints.databaseSignIn, {{"customToken", customToken}}), "token");
    }

    // The path goes in as it stands, which lets callers pass "..", "%2F" or empty segments. The
    // query is already begun, so further parameters are added with "&".
    QString NodeUrl(const QString& path, const QString& token) const {
        return endpoints.realtimeDatabase + "/" + path + ".json?auth=" + token;
    }

    void Connect() {
        socket = Locate<IWebSocketFactory>().Create(endpoints.dataServer);
        // Subscribed before the connection opens, so that no frame can come unheard.
        socket->OnMessage.Subscribe(owner, [this](const QString& text) { frames.push_back(ParseJson(text)); });
        socket->Connect();
        driver.Settle();
    }

    /// The "error" of the reply, which must be the only frame that comes.
    QString ErrorOf(Json frame) {
        // A frame left from an earlier request would otherwise be taken for this reply. The reply
        // stays in frames afterwards, where a caller can look at its other members.
        frames.clear();
        frame["requestId"] = "1";
        socket->Send(Engine::ToText(frame));
        EXPECT_TRUE(Arrives([&] { return !frames.empty(); }));
        // When nothing came, at() throws and ends the test, so a missing reply cannot pass for an
        // empty error, which means success.
        EXPECT_EQ(TextOf(frames.at(0), "requestId"), "1");
        return TextOf(frames.at(0), "error");
    }

    // Success is an empty text. The identity then belongs to the connection, and the frames that
    // follow on the same socket are judged by it.
    QString Authenticate(const Player& claim, const QString& fingerprint = {}) {
        return ErrorOf(
            {{"action", "auth"}, {"uid", claim.id}, {"token", claim.accessToken}, {"fingerprint", fingerprint}});
    }

    std::unique_ptr<IWebSocket> socket;
    std::vector<Json> frames;
};

TEST_F(ServicesTest, APlayerReachesNoOtherPlayersNodeThroughAnyEndpoint) {
    const Player victim = NewPlayer("phone");
    const QString node = "users/" + victim.id;
    services.WriteNode(node + "/coins", 500);
    // A player's token also opens the node named after their device, as the next test shows with
    // users/phone. A device named like the victim's id would therefore open the victim's node if
    // the name were taken at its word.
    const Player thief = NewPlayer(/*device*/ victim.id);
    const QString own = "users/" + thief.id;
    const QString token = DatabaseToken(thief);
    Connect();
    // Before authentication the socket refuses a read, so the refusals further down are not owed
    // to a missing identity alone.
    EXPECT_EQ(ErrorOf({{"action", "get"}, {"path", node}}), "Unauthorized");
    ASSERT_EQ(Authenticate(thief), "");
    // The thief's token does open the thief's own node; without this, a token that opens nothing
    // would let every check below pass.
    ASSERT_EQ(Send({.url = NodeUrl(own, token)}).status, 200);

    // Besides the node, its child and its parents, the list holds ways to write the same place
    // differently: dot segments plain and encoded, and a doubled slash. The last one, the own id
    // with an "x" added, tells a comparison of whole segments from one of leading characters.
    for (const QString& path : QStringList{node, node + "/coins", "users", "", own + "/../" + victim.id,
                                           own + "%2F..%2F" + victim.id, "users//" + victim.id, own + "x"}) {
        SCOPED_TRACE(path.toStdString());
        for (const char* method : {"GET", "PUT", "DELETE"}) {
            // The paths are refused for different reasons, malformed or merely not the thief's, so
            // only the class of the status is checked.
            EXPECT_GE(Send({.url = NodeUrl(path, token), .method = method, .body = "1"}).status, 400);
        }
        EXPECT_GE(Send({.url = NodeUrl(path, token), .headers = {{"Accept", "text/event-stream"}}}).status, 400);
        // The event stream takes the account's access token in a header, while REST takes the
        // database token in the query.
        const QByteArray bearer = "Bearer " + thief.accessToken.toLatin1();
        EXPECT_GE(
            Send({.url = endpoints.eventStream + "/stream/" + path, .headers = {{"Authorization", bearer}}}).status,
            400);
        for (const char* action : {"get", "set", "delete", "subscribe"}) {
            EXPECT_NE(ErrorOf({{"action", action}, {"path", path}, {"value", "1"}}), "");
        }
    }
    // The victim's id with the thief's valid token: a token has to belong to the id it is
    // presented with.
    EXPECT_EQ(DatabaseToken({victim.id, thief.accessToken}), "");
    EXPECT_EQ(Authenticate({victim.id, thief.accessToken}), "Unauthorized");
    // One untouched value shows that none of the PUT, DELETE, "set" and "delete" attempts above
    // got through.
    EXPECT_EQ(services.ReadNode(node), ParseJson(R"({"coins":500})"));
}

TEST_F(ServicesTest, AGuestOpensOnlyAnUnownedIdOrTheAccountOfTheirDevice) {
    const Player player = NewPlayer("phone");
    // Nobody owns the id "tablet", so a guest may take it without a real token, while the id of a
    // registered player is refused. "a/b" is refused too, since under users it would name a node
    // inside another one.
    EXPECT_NE(DatabaseToken({"tablet", "unverified"}), "");
    EXPECT_EQ(DatabaseToken({player.id, "unverified"}), "");
    EXPECT_EQ(DatabaseToken({"a/b", "unverified"}), "");
    // The player registered from "phone", so the token covers users/phone as well as the player's
    // own node, but not the node of another device.
    EXPECT_EQ(Send({.url = NodeUrl("users/phone", DatabaseToken(player))}).status, 200);
    EXPECT_EQ(Send({.url = NodeUrl("users/tablet", DatabaseToken(player))}).status, 401);

    Connect();
    // On a websocket an owned id without its token is accepted only with the fingerprint it was
    // registered with. Both a different fingerprint and an empty one are refused.
    EXPECT_EQ(Authenticate({player.id, "unverified"}, "tablet-print"), "Unauthorized");
    EXPECT_EQ(Authenticate({player.id, "unverified"}), "Unauthorized");
    EXPECT_EQ(Authenticate({player.id, "unverified"}, "phone-print"), "");
}

/// A guest's node that a refused path must leave as it is, reached through REST, the event stream and a websocket.
struct RefusedPathTest : ServicesTest {
    // The members below are initialised before this runs, so kept and the tokens are ready. The
    // assertion needs a function that returns void, which a constructor is not.
    void SetUp() override {
        services.WriteNode("users/guest", kept);
        Connect();
        ASSERT_EQ(Authenticate({"guest", "unverified"}), "");
    }

    const QString token = DatabaseToken({"guest", "unverified"});
    // An object and a plain value side by side, so that the refused paths point both inside an
    // object, as n/%2F does, and below a leaf, as m/%2f does.
    const Json kept = ParseJson(R"({"n":{"a":1},"m":2})");
    const QByteArray bearer = "Bearer " + NewPlayer("phone").accessToken.toLatin1();
};

TEST_F(RefusedPathTest, AnEmptyOrEncodedSlashSegmentIsRefusedAndChangesNothing) {
    for (const QString& path : {"users/guest/n/%2F", "users/guest/m/%2f", "users/guest/%2F", "users/guest/n%2Fa",
                                "users%2Fguest", "users/guest//n", "users/guest/n//", "users//guest"}) {
        SCOPED_TRACE(path.toStdString());
        for (const char* method : {"GET", "PUT", "PATCH", "DELETE"}) {
            // The status is 400 even for users%2Fguest, which does not name the guest's node. The
            // form of a path is thus judged before the right to it, which would give 401.
            EXPECT_EQ(Send({.url = NodeUrl(path, token), .method = method, .body = "1"}).status, 400) << method;
        }
        EXPECT_EQ(Send({.url = NodeUrl(path, token) + "&shallow=true"}).status, 400);
        EXPECT_EQ(Send({.url = NodeUrl(path, token), .headers = {{"Accept", "text/event-stream"}}}).status, 400);
        EXPECT_EQ(
            Send({.url = endpoints.eventStream + "/stream/" + path, .headers = {{"Authorization", bearer}}}).status,
            400);
        // A frame's path is not encoded: "%2F" is a key of its own there, and only the empty segments are wrong.
        if (!path.contains('%')) {
            for (const char* action : {"get", "set", "delete", "subscribe"}) {
                EXPECT_EQ(ErrorOf({{"action", action}, {"path", path}, {"value", "1"}}), "Invalid path") << action;
            }
        }
    }
    // PUT, PATCH and DELETE were each tried on all the paths, so an equal node means that none of
    // them was carried out on a tidied form of the path.
    EXPECT_EQ(services.ReadNode("users/guest"), kept);
    // A slash at the end names the node itself, as the game's listing of a node's children writes it.
    EXPECT_EQ(ParseJson(Send({.url = NodeUrl("users/guest/n/", token)}).body), kept["n"]);
    EXPECT_EQ(ErrorOf({{"action", "get"}, {"path", "users/guest/n/"}}), "");
    EXPECT_EQ(Engine::Member(frames.at(0), "data"), kept["n"]);
}

TEST_F(ServicesTest, ATokenIsGoodUnchangedForItsOwnPurposeAndForAnHour) {
    const Player player = NewPlayer("phone");
    const QString node = "users/" + player.id;
    const QString token = DatabaseToken(player);
    const QString other = DatabaseToken({"guest", "unverified"});
    // For a token "h.p.s", section('.', 0, 1) is "h.p". The last two entries are thus the good
    // token with an empty third part, and with the third part of the guest's token. The player's
    // access token is genuine, but made for another purpose.
    for (const QString& bad : QStringList{"", player.accessToken, token.section('.', 0, 1) + ".",
                                          token.section('.', 0, 1) + "." + other.section('.', 2)}) {
        EXPECT_EQ(Send({.url = NodeUrl(node, bad)}).status, 401);
    }
    EXPECT_EQ(Send({.url = NodeUrl(node, token)}).status, 200);
    // The services go by the test's clock, so the hour passes at once. At exactly 3600 seconds the
    // token is already too old.
    clock.Advance(3600);
    EXPECT_EQ(Send({.url = NodeUrl(node, token)}).status, 401);
}

TEST_F(ServicesTest, TheTreeBehavesLikeAHostedDatabase) {
    // What is written, and what is read back. Nulls and empty containers vanish, and of a repeated
    // key the last one counts. An object becomes a list when its keys are all plain numbers and
    // more than half of the range is filled: keys 0 and 2 fill two places of three and give
    // ["a",null,"c"], whereas a lone 2 fills one of three and stays an object. The same rule works
    // the other way, so [1,{},[null],2,null,null] keeps two places of four, which is not more than
    // half, and becomes an object. "01" is not a plain number.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {R"({"b":1,"a":{"x":"Ж","y":1.5,"z":false}})", R"({"b":1,"a":{"x":"Ж","y":1.5,"z":false}})"},
        {R"({"empty":[],"none":null,"list":[{"n":1},{"n":2}]})", R"({"list":[{"n":1},{"n":2}]})"},
        {R"({"2":"c","0":"a"})", R"(["a",null,"c"])"},
        {R"({"4000000000":1})", R"({"4000000000":1})"},
        {R"({"0":1,"01":2})", R"({"0":1,"01":2})"},
        {R"({"a":{}})", "null"},
        {R"( {"d" : 1, "d":{"x":"\u0416"}} )", R"({"d":{"x":"Ж"}})"},
        {R"("text")", R"("text")"},
        {Nested(30), Nested(30)},
        {"[1,null,3]", "[1,null,3]"},
        {"[null,null,3]", R"({"2":3})"},
        {R"([1,{},[null],2,null,null])", R"({"0":1,"3":2})"},
        {R"([1,{},3,null])", "[1,null,3]"},
        {R"({"a":[null,{}],"b":[]})", "null"},
        {R"([[1],{"0":2},{"1":3}])", R"([[1],[2],{"1":3}])"},
        {Nested(29, "[1]"), Nested(29, "[1]")},
    };
    const QString url = NodeUrl("users/guest", DatabaseToken({"guest", "unverified"}));
    // In byte order "0" comes right after "/", so users/guest0 follows directly on everything
    // below users/guest. Replacing the guest's node must stop short of it.
    services.WriteNode("users/guest0", "a neighbour");
    for (const auto& [written, read] : cases) {
        SCOPED_TRACE(written.toStdString());
        services.WriteNode("users/guest", ParseJson(written));
        EXPECT_EQ(services.ReadNode("users/guest"), ParseJson(read));
        // A body that is kept as it came is only checked, the others are read in full.
        services.WriteNode("users/guest", nullptr);
        // PUT answers with the value as it was sent, not as it will be read: {"a":{}} comes back
        // unchanged although the node then reads as null.
        EXPECT_EQ(ParseJson(Send({.url = url, .method = "PUT", .body = written}).body), ParseJson(written));
        EXPECT_EQ(services.ReadNode("users/guest"), ParseJson(read));
    }
    // Thirty levels are the most that is taken, and a list counts as one: Nested(30) and
    // Nested(29, "[1]") pass above, while one level more is refused here. The first entry has one
    // good key and one with a slash, and is refused as a whole.
    for (const QByteArray& refused : {QByteArray(R"({"ok":1,"not/ok":2})"), Nested(31), Nested(30, "[1]")}) {
        EXPECT_THROW(services.WriteNode("users/guest", ParseJson(refused)), Services::Refusal);
        EXPECT_EQ(Send({.url = url, .method = "PUT", .body = refused}).status, 400);
    }
    // A leaf cannot also have children, so writing the child replaces the value 1.
    services.WriteNode("users/guest", 1);
    services.WriteNode("users/guest/child", 2);
    EXPECT_EQ(services.ReadNode("users"), ParseJson(R"({"guest0":"a neighbour","guest":{"child":2}})"));
}

TEST_F(ServicesTest, AWriteInsideANodeWrittenWholeChangesOnlyItsPart) {
    services.WriteNode("users/a0", "a neighbour");
    services.WriteNode("users/a", ParseJson(R"({"x":{"y":1,"z":{"w":2}},"v":3})"));
    // Path, value and the whole node afterwards; each step starts from the result of the one
    // before, so their order matters. Removing x/z/w also removes x/z, which is left empty.
    // Writing v/u turns the leaf 3 into an object. Removing x/y/0 leaves index 1 alone, one place
    // of two, so the list [5,6] becomes {"1":6}. Writing {"s":[]} adds nothing, because it holds
    // no leaf.
    const std::tuple<const char*, Json, const char*> steps[] = {
        {"x/z/w", nullptr, R"({"x":{"y":1},"v":3})"},
        {"v/u", 4, R"({"x":{"y":1},"v":{"u":4}})"},
        {"x/y", {5, 6}, R"({"x":{"y":[5,6]},"v":{"u":4}})"},
        {"x/y/2", 7, R"({"x":{"y":[5,6,7]},"v":{"u":4}})"},
        {"x/y/2", nullptr, R"({"x":{"y":[5,6]},"v":{"u":4}})"},
        {"x/y/0", nullptr, R"({"x":{"y":{"1":6}},"v":{"u":4}})"},
        {"x/t", ParseJson(R"({"s":[]})"), R"({"x":{"y":{"1":6}},"v":{"u":4}})"},
        {"x", nullptr, R"({"v":{"u":4}})"},
        {"v/u", nullptr, "null"},
    };
    // A list in the node is read as its numbered children.
    services.WriteNode("users/a/l", ParseJson(R"([1,[2,3]])"));
    // In [1,[2,3]] the path 1/0 leads to the 2. The paths after it name an index spelled with a
    // leading zero, one past the end, and a child of a leaf; each reads as null.
    EXPECT_EQ(services.ReadNode("users/a/l/1/0"), 2);
    for (const char* missing : {"users/a/l/01", "users/a/l/2", "users/a/l/1/0/x"}) {
        EXPECT_EQ(services.ReadNode(missing), Json()) << missing;
    }
    // Removed again, so that the steps start from exactly the node written at the top.
    services.WriteNode("users/a/l", nullptr);
    for (const auto& [path, value, after] : steps) {
        SCOPED_TRACE(path);
        services.WriteNode(QString("users/a/") + path, value);
        const Json whole = ParseJson(after);
        EXPECT_EQ(services.ReadNode("users/a"), whole);
        // The value expected at the path itself is cut out of the expected whole; where the step
        // left nothing there, a read must give null.
        const Json::json_pointer part(std::string("/") + path);
        EXPECT_EQ(services.ReadNode(QString("users/a/") + path), whole.contains(part) ? whole.at(part) : Json());
    }
    // With its last leaf gone the node is no longer listed in its parent either.
    EXPECT_EQ(services.ReadNode("users"), ParseJson(R"({"a0":"a neighbour"})"));
}

TEST_F(ServicesTest, ANodeThatWritesInsideItGrowPastABodysSizeIsStillReadWhole) {
    const QString token = DatabaseToken({"guest", "unverified"});
    const auto put = [&](const QString& path, const QByteArray& body) {
        EXPECT_EQ(Send({.url = NodeUrl(path, token), .method = "PUT", .body = body}).status, 200);
    };
    // The first body carries two of these and the second body one. After the second write the node
    // holds three thirds of the limit plus quotes and keys, and so is larger than any one body may
    // be, though each body fits.
    const QByteArray third = '"' + QByteArray(Services::MaxBodyBytes / 3, 'x') + '"';
    put("users/guest", "{\"a\":" + third + ",\"b\":{\"c\":" + third + "}}");
    put("users/guest/b/d", third);
    put("users/guest/b/c", "1");
    put("users/guest/e", "2");
    const Json read = services.ReadNode("users/guest");
    // The members are a, b and e; c and d count inside b.
    EXPECT_EQ(read.size(), 3);
    EXPECT_EQ(Engine::ToUtf8(Engine::Member(read, "a")), third);
    EXPECT_EQ(Engine::Member(read, "b"), Json({{"c", 1}, {"d", ParseJson(third)}}));
    EXPECT_EQ(Engine::Member(read, "e"), 2);
}

TEST_F(ServicesTest, AWideNodeThatWritesInsideItGrowPastABodysSizeStaysInAFewRows) {
    const QString token = DatabaseToken({"guest", "unverified"});
    QByteArray body = "{";
    int members = 0;
    // With six digits a member adds 17 bytes, as in ,"k123456":123456, so the loop ends just below
    // the limit and the closing brace still fits. The 202 bytes of the next write then carry the
    // node past it.
    while (body.size() < Services::MaxBodyBytes - 100) {
        body += QByteArray::fromStdString(fmt::format("{}\"k{}\":{}", members ? "," : "", members, members));
        ++members;
    }
    const QByteArray grown = '"' + QByteArray(200, 'x') + '"';
    for (const auto& [path, written] : {std::pair{"users/guest/wide", body + '}'}, {"users/guest/wide/more", grown}}) {
        EXPECT_EQ(Send({.url = NodeUrl(path, token), .method = "PUT", .body = written}).status, 200);
    }
    const Json read = services.ReadNode("users/guest/wide");
    // Members are numbered from 0, so the counter equals how many were written; the one more is
    // "more".
    EXPECT_EQ(read.size(), members + 1);
    EXPECT_EQ(Engine::Member(read, "more"), ParseJson(grown));
    // A row for each of its members would cost a statement each, on this write and on every read.
    Services::Database database(serverFolder.path());
    EXPECT_LT(database.Find("SELECT COUNT(*) FROM leaves WHERE path LIKE 'users/guest/%'")->toInt(), members / 1000);
}

/// The tree as the services once kept it, a row for each leaf: what any way of writing must still read back.
class LeafRows {
public:
    // A value becomes one row for each leaf, so null or an empty container becomes none and the
    // call only removes.
    void Set(const QString& path, const Json& value) {
        std::vector<std::pair<QString, Json>> leaves;
        Flatten(path + '/', value, leaves);
        // Everything at or below the path goes. A row above it goes only if something is written:
        // setting a/v/u drops the leaf a/v/, but removing a/v/u leaves it, since there was nothing
        // below it to remove.
        std::erase_if(_rows, [&](const auto& row) {
            return row.first.startsWith(path + '/') || (!leaves.empty() && (path + '/').startsWith(row.first));
        });
        _rows.insert(_rows.end(), leaves.begin(), leaves.end());
    }

    Json Get(const QString& path) const {
        Json root;
        for (const auto& [at, value] : _rows) {
            if (at.startsWith(path + '/')) {
                // Starts as null, which is what remains when no row matches. A row for the path
                // itself has no keys left to follow, so its value becomes the root.
                Json* node = &root;
                for (const QString& key : at.mid(path.size() + 1).split('/', Qt::SkipEmptyParts)) {
                    // A null turns into an object when it is indexed by a key. Set keeps no row
                    // below another, so the walk never has to step into a leaf.
                    node = &(*node)[key.toStdString()];
                }
                *node = value;
            }
        }
        Restore(root);
        return root;
    }

    /// The rows below a path, as an older version wrote them.
    QList<QVariantList> RowsBelow(const QString& path) const {
        QList<QVariantList> rows;
        for (const auto& [at, value] : _rows) {
            if (at.startsWith(path + '/')) {
                rows.append({at, Engine::ToText(value)});
            }
        }
        return rows;
    }

private:
    // For a list, items() gives the indices as keys, so {"a":[5,null]} under "n/" yields the
    // single row "n/a/0/" with the value 5. Nulls and empty containers reach no row, and that is
    // how they vanish from the model.
    static void Flatten(const QString& prefix, const Json& value, std::vector<std::pair<QString, Json>>& leaves) {
        if (value.is_structured()) {
            for (const auto& [key, child] : value.items()) {
                Flatten(prefix + QString::fromStdString(key) + '/', child, leaves);
            }
        } else if (!value.is_null()) {
            leaves.emplace_back(prefix, value);
        }
    }

    /// Objects whose keys are all numbers that fill more than half of their range are lists.
    static void Restore(Json& node) {
        if (!node.is_object()) {
            return;
        }
        bool numbered = true;
        for (auto& [key, child] : node.items()) {
            // Children come first, while they can still be reached through the object; it may be
            // emptied into a list further down.
            Restore(child);
            const uint index = QByteArrayView(key).toUInt();
            // Turning the number back into text rejects "01", as well as "a", which converts to 0.
            // The size test is the rule of more than half: with keys 0 and 2, 2 + 1 is less than 2
            // * 2 and a list results, while for a lone 1, 1 + 1 is not less than 2 * 1. Adding a
            // std::size_t keeps the largest uint from wrapping to 0.
            numbered = numbered && std::to_string(index) == key && index + std::size_t(1) < 2 * node.size();
        }
        if (numbered) {
            Json list = Json::array();
            for (auto& [key, child] : node.items()) {
                // Assigning past the end of a JSON list fills the gap with nulls, so keys 0 and 2
                // give three entries.
                list[std::stoul(key)] = std::move(child);
            }
            node = std::move(list);
        }
    }

    // Each path ends in a slash, so a test for leading characters compares whole segments:
    // "users/a/" does not match "users/a0/".
    std::vector<std::pair<QString, Json>> _rows;
};

/// Members in any order, since the order of an object's members tells nothing.
nlohmann::json Unordered(const Json& value) {
    // Objects in nlohmann::json are sorted by key, so parsing the text again brings both sides
    // into one order. The order of list entries still counts.
    return nlohmann::json::parse(value.dump());
}

TEST_F(ServicesTest, EveryWayOfWritingReadsBackAsARowForEachLeafWould) {
    const QString token = DatabaseToken({"guest", "unverified"});
    // A fixed seed repeats the same steps on every run with the same standard library, so a
    // failing step can be found again by its number.
    std::mt19937 random(16);
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    // Few keys, so that paths often meet. The numbers leave out 4, which makes gaps, and "01" and
    // the letters keep an object from becoming a list.
    const std::array keys{"0", "1", "2", "3", "5", "01", "a", "b"};
    std::function<Json(int)> value = [&](int depth) -> Json {
        // At depth 0 only the first four cases can be drawn, none of which goes deeper, and this
        // ends the recursion. Above that, objects and lists get two chances in eight each.
        switch (pick(depth > 0 ? 8 : 4)) {
        case 0:
            return nullptr;
        case 1:
            return pick(100);
        case 2:
            return Json::object();
        case 3:
            return Json::array();
        case 4:
        case 5: {
            Json node = Json::object();
            for (int members = pick(4); members > 0; --members) {
                // A key may be drawn twice; the later value replaces the earlier, so an object can
                // end up with fewer members than were drawn.
                node[keys[pick(keys.size())]] = value(depth - 1);
            }
            return node;
        }
        default: {
            Json node = Json::array();
            for (int entries = pick(5); entries > 0; --entries) {
                // Extra nulls leave holes in the lists, which brings many of them close to the
                // point where they read back as objects.
                node.push_back(pick(3) == 0 ? Json() : value(depth - 1));
            }
            return node;
        }
        }
    };
    const auto path = [&] {
        QString path = "users/guest";
        // Up to three keys below the guest's node, or none, so writes land above, at and below
        // what is already there.
        for (int depth = pick(4); depth > 0; --depth) {
            path += '/' + QString(keys[pick(keys.size())]);
        }
        return path;
    };

    LeafRows expected;
    for (int step = 0; step < 400; ++step) {
        // Every 25th step replaces the whole node with a deep value, which gives the steps in
        // between something to write into.
        const QString at = step % 25 == 0 ? "users/guest" : path();
        const Json written = step % 25 == 0 ? value(3) : value(pick(3));
        SCOPED_TRACE(fmt::format("{} at step {}: {}", at.toStdString(), step, written.dump()));
        // The model comes first, because RowsBelow takes the rows to insert from it.
        expected.Set(at, written);
        if (step % 50 == 0) {
            // The rows are replaced directly in the database, past the running services. They must
            // read a row for each leaf as well as their own layout, and the steps that follow
            // write into it.
            Services::Database database(serverFolder.path());
            // A row's path ends in a slash, so the pattern takes in a row for the node itself,
            // 'users/guest/', but no neighbour such as users/guest0.
            database.Run("DELETE FROM leaves WHERE path LIKE 'users/guest/%'");
            database.RunEach("INSERT INTO leaves VALUES (?, ?)", expected.RowsBelow("users/guest"));
        } else if (pick(2) == 0) {
            services.WriteNode(at, written);
        } else {
            ASSERT_EQ(Send({.url = NodeUrl(at, token), .method = "PUT", .body = Engine::ToUtf8(written)}).status, 200);
        }
        // The whole node, the place just written and a random place, which may be missing or lie
        // inside a leaf.
        for (const QString& read : {QString("users/guest"), at, path()}) {
            ASSERT_EQ(Unordered(services.ReadNode(read)), Unordered(expected.Get(read))) << read.toStdString();
        }
    }
}

TEST_F(ServicesTest, ASmallWriteInsideALargeNodeChangesOnlySmallRowsAndReadsBackAsARowForEachLeafWould) {
    const QString token = DatabaseToken({"guest", "unverified"});
    // Wide, with a long list, a member too large to share a row, and one that is wide in turn.
    Json large = Json::object();
    for (int member = 0; member < 6000; ++member) {
        large["k" + std::to_string(member)] = {{"n", member}, {"s", std::string(60, 's')}};
    }
    for (int entry = 0; entry < 3000; ++entry) {
        large["list"].push_back(entry);
    }
    large["text"] = std::string(100'000, 't');
    for (int member = 0; member < 2000; ++member) {
        // Each of these letters takes two bytes in UTF-8, so ten of them are 20 bytes: a size
        // counted in characters would come out too small.
        large["inner"]["wide"]["w" + std::to_string(member)] = "ЖЖЖЖЖЖЖЖЖЖ";
    }
    // Keeps the test meaningful: a node that fits in a single row would need no splitting.
    ASSERT_GT(Engine::ToUtf8(large).size(), 2 * Services::JsonTree::MaxRowBytes);
    // Of those that hold more than one leaf.
    const auto largestRow = [&] {
        Services::Database database(serverFolder.path());
        // The cast makes LENGTH count bytes instead of characters. A value that begins with a
        // brace or bracket is a container, so a long text, which cannot be divided, is left out of
        // the measure.
        return database
            .Find("SELECT MAX(LENGTH(CAST(value AS BLOB))) FROM leaves WHERE substr(value, 1, 1) IN ('{', '[')")
            ->toLongLong();
    };

    std::mt19937 random(26);
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const auto path = [&] {
        switch (pick(6)) {
        case 0:
            // The numbers run a little past the members that exist, 6100 against 6000 here, so now
            // and then a write adds a member or removes one that is not there.
            return QString("users/guest/k%1/n").arg(pick(6100));
        case 1:
            return QString("users/guest/k%1").arg(pick(6100));
        case 2:
            return QString("users/guest/list/%1").arg(pick(3100));
        case 3:
            return QString("users/guest/inner/wide/w%1").arg(pick(2100));
        case 4:
            return QString("users/guest/text");
        default:
            return QString("users/guest/new%1").arg(pick(50));
        }
    };
    const Json values[] = {7, "x", nullptr, {{"a", {1, 2}}}, std::string(20'000, 'm'), std::string(300'000, 'l')};
    LeafRows expected;
    for (int step = 0; step < 100; ++step) {
        const bool isWhole = step % 50 == 0;
        const QString at = isWhole ? "users/guest" : path();
        // The condition subtracts 1 except on every fifth step, so the last value, 300,000
        // characters long, can only be drawn when step is a multiple of five.
        const Json& written = isWhole ? large : values[pick(std::size(values) - (step % 5 != 0))];
        SCOPED_TRACE(fmt::format("{} at step {}", at.toStdString(), step));
        expected.Set(at, written);
        if (step == 50) {
            // As one row, as an older version wrote it, which the next write inside splits.
            Services::Database database(serverFolder.path());
            database.Run("DELETE FROM leaves WHERE path LIKE 'users/guest/%'");
            // One row at the node's own path holds the entire value as text; the services must
            // read below it and divide it when they write.
            database.Run("INSERT INTO leaves VALUES ('users/guest/', ?)", {Engine::ToText(large)});
        } else if (pick(2) == 0) {
            services.WriteNode(at, written);
        } else {
            ASSERT_EQ(Send({.url = NodeUrl(at, token), .method = "PUT", .body = Engine::ToUtf8(written)}).status, 200);
        }
        // The whole node, which is read from all its rows, now and then.
        for (const QString& read : {at, at.count('/') > 2 ? at.section('/', 0, -2) : at, path()}) {
            // The place written, its parent and a random place. For users/guest/k5/n the parent is
            // users/guest/k5; with only two slashes the path itself is read again, which spares
            // the costly read of the whole node at each step.
            ASSERT_EQ(Unordered(services.ReadNode(read)), Unordered(expected.Get(read))) << read.toStdString();
        }
        // Falls on steps 24, 49, 74 and 99: just before the node is replaced by one row at step
        // 50, and again after the writes that follow.
        if (step % 25 == 24) {
            ASSERT_EQ(Unordered(services.ReadNode("users/guest")), Unordered(expected.Get("users/guest")));
            // By step 74 this also shows that the single row put in at step 50 has been divided.
            EXPECT_LE(largestRow(), Services::JsonTree::MaxRowBytes);
        }
    }
}

TEST_F(ServicesTest, NoPathLeavesItsBucket) {
    Publish("primary/bucket/ping.txt", "pong");
    // The neighbour's name begins with the bucket's, so comparing only leading characters would
    // take primary-private for a part of primary.
    Publish("primary-private/secret", "secret");
    // The link lies inside the bucket and its target outside, which can only be told by following
    // it.
    QFile::link(serverFolder.filePath("services.sqlite"), serverFolder.filePath("content/primary/link"));
    // An ordinary file is served, so the 404s below are owed to the paths.
    EXPECT_EQ(Send({.url = endpoints.primaryStorage + "/bucket/ping.txt"}).body, "pong");
    for (const char* path :
         {"/../primary-private/secret", "/..%2F..%2Fservices.sqlite", "/%2e%2e/%2e%2e/services.sqlite", "/link",
          "/bucket", "//etc/passwd", "/bucket/ping.txt%00"}) {
        // Each is answered as if there were nothing there, including the directory and the name
        // with an encoded zero byte after it.
        EXPECT_EQ(Send({.url = endpoints.primaryStorage + path}).status, 404) << path;
    }
}

TEST_F(ServicesTest, BadBodiesAreRefusedAndChangeNothing) {
    const QString url = NodeUrl("users/guest", DatabaseToken({"guest", "unverified"}));
    services.WriteNode("users/guest", "kept");
    // With its two quotes this is two bytes over the limit.
    const QByteArray large = '"' + QByteArray(Services::MaxBodyBytes, 'x') + '"';
    // Unfinished, empty, nested 100,000 lists deep, and too large. The deep one must be refused
    // without a parser running out of stack.
    for (const QByteArray& body : {QByteArray("{"), QByteArray(), QByteArray(100'000, '['), large}) {
        EXPECT_THAT(Send({.url = url, .method = "PUT", .body = body}).status, AnyOf(400, 413));
    }
    // At three times the size no status reaches the client; the request itself fails.
    EXPECT_THROW(Send({.url = url, .method = "PUT", .body = large.repeated(3)}), HttpError);
    EXPECT_EQ(services.ReadNode("users/guest"), "kept");
}

/// Whether the other side has hung up, which a write tells once the system knows.
bool IsHungUpOn(QTcpSocket& socket, const QByteArray& harmless) {
    // The first write after the other side has closed may still succeed locally, with the failure
    // known only later, hence several attempts. The bytes must mean nothing to a living
    // connection, so that asking does not disturb it.
    for (int attempt = 0; attempt < 3 && socket.state() == QAbstractSocket::ConnectedState; ++attempt) {
        socket.write(harmless);
        socket.waitForBytesWritten(1000);
    }
    return socket.state() != QAbstractSocket::ConnectedState;
}

/// A client that speaks HTTP by hand, and may stop halfway.
class RawClient {
public:
    // Only the host and port are taken from the address; its path has to be part of the bytes that
    // are sent.
    explicit RawClient(const QString& base) {
        const QUrl url(base);
        _socket.connectToHost(url.host(), url.port());
        EXPECT_TRUE(_socket.waitForConnected());
    }

    /// False as soon as the server has answered or hung up.
    bool Send(const QByteArray& bytes) {
        constexpr qsizetype Piece = 1 << 20;
        for (qsizetype sent = 0; sent < bytes.size(); sent += Piece) {
            _socket.write(bytes.mid(sent, Piece));
            // Watches for an answer between writes, since the server may refuse a large body long
            // before all of it has been sent.
            while (_socket.bytesToWrite() > 0 && IsListening()) {
                _socket.waitForBytesWritten(100);
            }
            if (!IsListening()) {
                return false;
            }
        }
        // True therefore means that the server stayed silent for a tenth of a second. Read an
        // answer with Answer before the next call, or its bytes are taken for a reply to the new
        // ones.
        return IsListening(/*patience*/ 100);
    }

    /// From now on the system holds at most a little of what comes, and the server the rest.
    void StopReading() { _socket.setReadBufferSize(1); }

    /// How much has come since it was last asked, without waiting.
    qint64 Take() { return _socket.readAll().size(); }

    /// Sends without looking at what comes back. False once the server has hung up.
    bool Write(const QByteArray& bytes) {
        _socket.write(bytes);
        _socket.waitForBytesWritten(1000);
        return _socket.state() == QAbstractSocket::ConnectedState;
    }

    /// Without reading what comes.
    bool IsHungUpOn() { return ::IsHungUpOn(_socket, "\r\n"); }

    /// What the server says until it hangs up, or falls silent.
    QByteArray Answer() {
        QByteArray answer = _socket.readAll();
        // On a connection that stays open the end is recognised by a second without data, so each
        // such answer costs that second.
        while (_socket.waitForReadyRead(1000)) {
            answer += _socket.readAll();
        }
        return answer + _socket.readAll();
    }

private:
    bool IsListening(int milliseconds = 0) {
        // The buffer is looked at before waiting, because waitForReadyRead reports only data that
        // is new and would miss an answer that has already arrived.
        return _socket.state() == QAbstractSocket::ConnectedState && _socket.bytesAvailable() == 0 &&
               !_socket.waitForReadyRead(milliseconds);
    }

    QTcpSocket _socket;
};

constexpr auto TimeRequest = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// Once the connections that held the server back are gone, it answers again.
bool AnswersAgain(const QString& base) {
    // The services learn of closed connections only after a while, so each attempt comes with a
    // fresh connection.
    for (int attempt = 0; attempt < 50; ++attempt) {
        RawClient client(base);
        client.Send(TimeRequest);
        if (client.Answer().startsWith("HTTP/1.1 200")) {
            return true;
        }
    }
    return false;
}

TEST_F(ServicesTest, AClientThatAsksWhetherItsBodyIsWelcomeIsToldToSendIt) {
    const QUrl url(NodeUrl("users/guest", DatabaseToken({"guest", "unverified"})));
    // Header names are compared without regard to case, as is this value, so the odd capitals and
    // the extra space must be understood too.
    const auto head = [&](qint64 length, const QByteArray& version = "1.1",
                          const QByteArray& expect = "EXPECT:  100-Continue\r\n") {
        return "PUT " + url.path(QUrl::FullyEncoded).toLatin1() + '?' + url.query(QUrl::FullyEncoded).toLatin1() +
               " HTTP/" + version + "\r\nHost: 127.0.0.1\r\nContent-Length: " + QByteArray::number(length) + "\r\n" +
               expect + "\r\n";
    };
    RawClient client(services.BaseUrl());
    // False, because the server speaks before any body is sent. The 6 is the length of "kept" with
    // its quotes.
    EXPECT_FALSE(client.Send(head(6)));
    // Compared in full: the interim answer comes alone, with no final status before the body.
    EXPECT_EQ(client.Answer(), "HTTP/1.1 100 Continue\r\n\r\n");
    EXPECT_FALSE(client.Send("\"kept\""));
    EXPECT_TRUE(client.Answer().startsWith("HTTP/1.1 200"));
    EXPECT_EQ(services.ReadNode("users/guest"), "kept");

    // On the same connection: a head that comes in pieces is answered once it is all in, and one that does not ask
    // hears only its answer.
    const QByteArray pieces = head(3);
    // Cuts the head inside the value of the Expect header. The second piece lacks only the last
    // line feed, and until that arrives the server must keep silent.
    const qsizetype cut = pieces.indexOf("100-");
    EXPECT_TRUE(client.Send(pieces.first(cut)));
    EXPECT_TRUE(client.Send(pieces.sliced(cut).chopped(1)));
    EXPECT_FALSE(client.Send("\n"));
    EXPECT_EQ(client.Answer(), "HTTP/1.1 100 Continue\r\n\r\n");
    EXPECT_FALSE(client.Send("\"a\""));
    EXPECT_TRUE(client.Answer().startsWith("HTTP/1.1 200"));
    // Head and body go together, and the answer begins with 200, with no interim answer before it.
    EXPECT_FALSE(client.Send(head(3, "1.1", {}) + "\"b\""));
    EXPECT_TRUE(client.Answer().startsWith("HTTP/1.1 200"));
    EXPECT_EQ(services.ReadNode("users/guest"), "b");

    // A client of HTTP/1.0 hears only the answer to its request.
    RawClient older(services.BaseUrl());
    // True here means silence: the interim answer does not exist in HTTP/1.0.
    EXPECT_TRUE(older.Send(head(5, "1.0")));
    EXPECT_FALSE(older.Send("\"old\""));
    EXPECT_TRUE(older.Answer().startsWith("HTTP/1.1 200"));
    EXPECT_EQ(services.ReadNode("users/guest"), "old");

    // One that would be refused is not waited for.
    RawClient large(services.BaseUrl());
    // One byte over the limit by its announced length, so the final refusal comes in place of the
    // invitation and no body is sent.
    EXPECT_FALSE(large.Send(head(Services::MaxBodyBytes + 1)));
    EXPECT_TRUE(large.Answer().startsWith("HTTP/1.1 413"));
}

TEST_F(ServicesTest, ConnectionsPastTheLimitAreTurnedAwayWithAnError) {
    Connect();
    // A reply, even a refusal, proves that the websocket is connected and takes up a place.
    ASSERT_EQ(ErrorOf({{"action", "get"}, {"path", "users/nobody"}}), "Unauthorized");
    std::vector<std::unique_ptr<RawClient>> idle;
    // Counting starts at 1 because the websocket is the first connection. Together they fill the
    // limit exactly, and the next one is the first too many.
    for (int connection = 1; connection < Services::MaxConnections; ++connection) {
        idle.push_back(std::make_unique<RawClient>(endpoints.time));
    }
    RawClient late(endpoints.time);
    late.Send(TimeRequest);
    const QByteArray answer = late.Answer();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 503")) << answer.toStdString();
    EXPECT_THAT(answer.toStdString(), HasSubstr(R"({"error":"Too many connections)"));

    // A websocket's place, too, is free again once it closes.
    socket->Close();
    EXPECT_TRUE(AnswersAgain(endpoints.time));
}

TEST_F(ServicesTest, BodiesThatWouldHoldTooMuchTogetherAreRefused) {
    // Each stays below the limit of one body that is cut off.
    constexpr qint64 Held = 15'000'000;
    // The announced length is one byte more than will be sent, so no body is ever complete and the
    // services have to go on holding it.
    const QByteArray head = "PUT /realtimeDatabase/users/guest.json HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                            QByteArray::number(Held + 1) + "\r\n\r\n";
    std::vector<std::unique_ptr<RawClient>> holding;
    QByteArray refusal;
    // The clients are kept in the vector, since destroying one would close its connection and free
    // its bytes. The bound lets one client more than needed try, so the loop ends even if nothing
    // is refused.
    for (qint64 total = 0; total <= Services::MaxBufferedBytes + Held && refusal.isEmpty(); total += Held) {
        auto& client = *holding.emplace_back(std::make_unique<RawClient>(services.BaseUrl()));
        if (!client.Send(head + QByteArray(Held, ' '))) {
            refusal = client.Answer();
        }
    }
    // As many bodies as fit whole in the limit are held, and the next client, whose bytes cross
    // it, is the one refused.
    EXPECT_EQ(holding.size(), Services::MaxBufferedBytes / Held + 1);
    EXPECT_TRUE(refusal.startsWith("HTTP/1.1 503")) << refusal.left(200).toStdString();
    EXPECT_THAT(refusal.toStdString(), HasSubstr(R"({"error":"The services are receiving too much)"));

    // Closing the connections must give back what they held.
    holding.clear();
    EXPECT_TRUE(AnswersAgain(endpoints.time));
}

/// A websocket spoken by hand, which may leave a message unfinished.
class RawWebSocket {
public:
    explicit RawWebSocket(const QString& address) {
        const QUrl url(address);
        _socket.connectToHost(url.host(), url.port());
        _socket.write("GET " + url.path().toLatin1() +
                      " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: c2l4dGVlbiBieXRlcyBoZXJl\r\nSec-WebSocket-Version: 13\r\n\r\n");
        QByteArray answer;
        // The answer may come in pieces; an empty line ends its head. Status 101 means that the
        // connection has changed to the websocket protocol.
        while (!answer.contains("\r\n\r\n") && _socket.waitForReadyRead(30'000)) {
            answer += _socket.readAll();
        }
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 101")) << answer.toStdString();
    }

    /// A text frame, the first of its message or one that goes on with it. False once the services have hung up.
    bool Send(const QByteArray& payload, bool isFirst, bool isLast) {
        // The high bit marks the last frame of a message, and the low bits say text (1) or
        // continuation (0). A first frame that is not the last is thus 0x01, and a closing
        // continuation 0x80.
        Write(char((isLast ? 0x80 : 0) | (isFirst ? 1 : 0)), payload);
        // The ping comes first, so that the services have dealt with the frame before the
        // connection is judged.
        return HasBeenRead() && IsOpen();
    }

    void StopReading() { _socket.setReadBufferSize(1); }

    /// Without reading what comes.
    bool IsHungUpOn() {
        // A final ping frame, masked, with no payload and a mask of four zeros. The length is
        // given because the zero bytes would otherwise end the text.
        const QByteArray maskedPing("\x89\x80\0\0\0\0", 6);
        return ::IsHungUpOn(_socket, maskedPing);
    }

    /// Whether the services still listen, once what they answer has been read.
    bool IsOpen() {
        // Reads until 50 milliseconds pass in silence, which gives a hang-up already under way
        // time to arrive.
        while (_socket.waitForReadyRead(50)) {
            _heard += _socket.readAll();
        }
        return _socket.state() == QAbstractSocket::ConnectedState;
    }

private:
    void Write(char opening, const QByteArray& payload) {
        QByteArray frame{1, opening};
        // A length is given in the first byte, or in the two or the eight after it, by how large it is, as it must be.
        constexpr qsizetype ShortestLength = 125;
        // A payload of 300 bytes takes two length bytes, announced by 126 and sent as 0x01 0x2C.
        // One of 7 << 20 bytes is past 0xffff and takes eight, announced by 127.
        const int lengthBytes = payload.size() <= ShortestLength ? 0 : payload.size() <= 0xffff ? 2 : 8;
        // The high bit says that a mask follows, which the protocol demands of every frame a
        // client sends.
        frame += char(0x80 | (lengthBytes == 0 ? payload.size() : lengthBytes == 2 ? 126 : 127));
        // The highest byte goes first. With no extra length bytes the shift starts at -8 and the
        // loop does not run.
        for (int shift = 8 * lengthBytes - 8; shift >= 0; shift -= 8) {
            frame += char((payload.size() >> shift) & 0xff);
        }
        // A mask of zeros leaves the payload as it is.
        _socket.write(frame + QByteArray(4, '\0') + payload);
    }

    /// A ping is answered only once all that came before it has been read, and the message it ends handled, however
    /// slowly the services go.
    bool HasBeenRead() {
        // Otherwise a pong heard earlier would count for this ping.
        _heard.clear();
        // The protocol allows control frames between the frames of a message, so this works while
        // a message is still unfinished.
        Write(char(0x89), {});
        const QByteArray pong("\x8a\x00", 2);
        while (!_heard.contains(pong) && _socket.state() == QAbstractSocket::ConnectedState) {
            if (!_socket.waitForReadyRead(30'000)) {
                return false;
            }
            _heard += _socket.readAll();
        }
        return _heard.contains(pong);
    }

    QTcpSocket _socket;
    QByteArray _heard;
};

TEST_F(ServicesTest, WebSocketMessagesThatWouldHoldTooMuchTogetherAreCutOff) {
    // Each stays below the limit of one message.
    const QByteArray held(7 << 20, ' ');
    // Whole messages leave nothing held, however many come.
    RawWebSocket whole(endpoints.dataServer);
    // Together these exceed the limit on one connection, which goes well only if each finished
    // message gives its bytes back.
    for (qint64 sent = 0; sent <= Services::MaxBufferedBytes; sent += held.size()) {
        ASSERT_TRUE(whole.Send(held, /*isFirst*/ true, /*isLast*/ true));
    }
    std::vector<std::unique_ptr<RawWebSocket>> holding;
    bool isCutOff = false;
    // Each connection leaves its message open after one frame, so its bytes stay held.
    for (qint64 total = 0; total <= Services::MaxBufferedBytes + held.size() && !isCutOff; total += held.size()) {
        isCutOff = !holding.emplace_back(std::make_unique<RawWebSocket>(endpoints.dataServer))
                        ->Send(held, /*isFirst*/ true, /*isLast*/ false);
    }
    EXPECT_TRUE(isCutOff);
    // The connection whose frame crosses the limit is the one cut off; the loop after this checks
    // that those before it remain open.
    EXPECT_EQ(holding.size(), Services::MaxBufferedBytes / held.size() + 1);
    for (std::size_t earlier = 0; earlier + 1 < holding.size(); ++earlier) {
        EXPECT_TRUE(holding[earlier]->IsOpen()) << earlier;
    }
    EXPECT_TRUE(whole.IsOpen());

    holding.clear();
    // With the others closed there is room again for an unfinished message.
    RawWebSocket later(endpoints.dataServer);
    EXPECT_TRUE(later.Send(held, /*isFirst*/ true, /*isLast*/ false));
}

TEST_F(ServicesTest, AClientThatNeverReadsWhatItWatchesIsHungUpOnBeforeItFillsTheMemory) {
    const Player player = NewPlayer("phone");
    const QString node = "users/" + player.id + "/large";
    services.WriteNode(node, "first");
    const QByteArray bearer = "Bearer " + player.accessToken.toLatin1();
    RawWebSocket stalledSocket(endpoints.dataServer);
    const auto send = [&](const Json& frame) {
        ASSERT_TRUE(stalledSocket.Send(Engine::ToUtf8(frame), /*isFirst*/ true, /*isLast*/ true));
    };
    send({{"action", "auth"}, {"uid", player.id}, {"token", player.accessToken}, {"requestId", "1"}});
    send({{"action", "subscribe"}, {"path", node}, {"requestId", "2"}});
    // Only now, since Send waits for a pong: both frames have been handled, and the subscription
    // stands before reading stops.
    stalledSocket.StopReading();
    const QByteArray listen = "GET /eventStream/stream/" + node.toLatin1() +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + bearer + "\r\n\r\n";
    RawClient stalledStream(services.BaseUrl());
    // Sent while still reading, so that the stream has had a chance to begin before the client
    // falls silent.
    stalledStream.Send(listen);
    stalledStream.StopReading();

    // Clients that read as the game does, beside them.
    Connect();
    ASSERT_EQ(Authenticate(player), "");
    socket->Send(Engine::ToText(Json{{"action", "subscribe"}, {"path", node}}));
    RawClient listener(services.BaseUrl());
    listener.Send(listen);
    qint64 streamed = 0;

    constexpr qint64 Written = 1 << 20;
    // Forty writes of 1 MiB each to two clients that do not read would come to about 80 MiB queued
    // if neither were let go.
    constexpr int Writes = 40;
    qint64 mostQueued = 0;
    for (int write = 0; write < Writes; ++write) {
        const std::string value(Written, char('a' + write % 26));
        // The letter changes with each write, so the frame awaited below cannot be the one before
        // it.
        services.WriteNode(node, value);
        mostQueued = std::max(mostQueued, services.QueuedBytes());
        // Each round waits for the two clients that read, so that they keep pace and what piles up
        // is due to the stalled ones.
        ASSERT_TRUE(Arrives([&] {
            streamed += listener.Take();
            return !frames.empty() && Engine::Member(frames.back(), "value") == value && streamed > write * Written;
        })) << write;
        frames.clear();
    }
    // Each of the four holds its share and one push at most, and the two that never read are soon let go of.
    EXPECT_LE(mostQueued, 4 * (Services::MaxQueuedBytes + Written + 4096));
    EXPECT_TRUE(stalledSocket.IsHungUpOn());
    EXPECT_TRUE(stalledStream.IsHungUpOn());
    // Those that read heard every write, and still listen.
    EXPECT_EQ(ErrorOf({{"action", "get"}, {"path", node + "/nothing"}}), "");
    const qint64 before = streamed;
    services.WriteNode(node, "last");
    // Anything beyond the count taken before the write shows that the event stream is still being
    // served.
    EXPECT_TRUE(Arrives([&] { return (streamed += listener.Take()) > before; }));
}

TEST_F(ServicesTest, AClientThatAsksOverAndOverWithoutReadingIsHungUpOn) {
    const QString token = DatabaseToken({"guest", "unverified"});
    services.WriteNode("users/guest/large", std::string(1 << 20, 'x'));
    const QUrl url(NodeUrl("users/guest/large", token));
    const QByteArray request = "GET " + url.path(QUrl::FullyEncoded).toLatin1() + '?' +
                               url.query(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    RawClient stalled(services.BaseUrl());
    stalled.StopReading();
    qint64 mostQueued = 0;
    bool isCutOff = false;
    // A hundred answers of 1 MiB each would be owed if the services went on taking requests.
    for (int asked = 0; asked < 100 && !isCutOff; ++asked) {
        isCutOff = !stalled.Write(request);
        mostQueued = std::max(mostQueued, services.QueuedBytes());
    }
    // The services may not have answered all that was asked yet.
    EXPECT_TRUE(isCutOff || Arrives([&] { return stalled.IsHungUpOn(); }));
    // One client's share, with 2 MiB on top for answers already under way when the share is
    // exceeded.
    EXPECT_LE(mostQueued, Services::MaxQueuedBytes + (2 << 20));
    EXPECT_TRUE(AnswersAgain(endpoints.time));
}

TEST_F(RefusedPathTest, ADotSegmentIsRefusedAndChangesNothing) {
    // Sent as they stand, since a client library resolves them, encoded or not, before it sends.
    for (const QByteArray path :
         {"users/guest/n/..", "users/guest/./n", "users/guest/n/.", "users/guest/n/%2E%2E", "users/guest/%2e/n"}) {
        SCOPED_TRACE(path.toStdString());
        const QUrl url(NodeUrl("", token));
        // NodeUrl with an empty path ends in "/.json"; chopping those five characters off ".json"
        // leaves the base with its slash, to which the raw path is added. The second target is the
        // same path on the event stream.
        for (const QByteArray& target :
             {url.path(QUrl::FullyEncoded).toLatin1().chopped(5) + path + ".json?" + url.query().toLatin1(),
              QUrl(endpoints.eventStream).path().toLatin1() + "/stream/" + path}) {
            RawClient client(services.BaseUrl());
            // DELETE, because a resolved path would do visible harm: users/guest/n/.. would remove
            // the whole node. Closing the connection after the answer spares the second of silence
            // in Answer.
            client.Send("DELETE " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + bearer +
                        "\r\nConnection: close\r\n\r\n");
            EXPECT_TRUE(client.Answer().startsWith("HTTP/1.1 400")) << target.toStdString();
        }
        // A frame's path is not encoded: "%2E" is a key of its own there.
        for (const char* action : {"get", "set", "delete", "subscribe"}) {
            if (!path.contains('%')) {
                EXPECT_EQ(ErrorOf({{"action", action}, {"path", path.toStdString()}, {"value", "1"}}), "Invalid path")
                    << action;
            }
        }
    }
    EXPECT_EQ(services.ReadNode("users/guest"), kept);
}

TEST_F(ServicesTest, ClientsThatNeverReadCannotTogetherHoldAnAnswerEach) {
    const QString token = DatabaseToken({"guest", "unverified"});
    // Close to the largest body, so that a single answer weighs as much as possible.
    constexpr qint64 Large = Services::MaxBodyBytes - 1024;
    services.WriteNode("users/guest/large", std::string(Large, 'x'));
    const QUrl url(NodeUrl("users/guest/large", token));
    const QByteArray request = "GET " + url.path(QUrl::FullyEncoded).toLatin1() + '?' +
                               url.query(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // Each asks once, which alone is within its share.
    std::vector<std::unique_ptr<RawClient>> stalled;
    qint64 mostQueued = 0;
    for (int client = 0; client < 40; ++client) {
        stalled.push_back(std::make_unique<RawClient>(services.BaseUrl()));
        // Stopped before asking, so that nearly all of the answer stays with the services.
        stalled.back()->StopReading();
        ASSERT_TRUE(stalled.back()->Write(request));
        mostQueued = std::max(mostQueued, services.QueuedBytes());
    }
    RawClient reader(services.BaseUrl());
    ASSERT_TRUE(reader.Write(request));
    qint64 read = 0;
    EXPECT_TRUE(Arrives([&] {
        // Sampled while waiting as well, since answers to the forty may still be joining the
        // queue.
        mostQueued = std::max(mostQueued, services.QueuedBytes());
        return (read += reader.Take()) > Large;
    }));
    // The limit for all clients together, with two answers' worth on top for those just being
    // added.
    EXPECT_LE(mostQueued, Services::MaxQueuedTotalBytes + 2 * Large);
    // The one that has waited longest is let go of first; the one that reads had its answer whole.
    EXPECT_TRUE(stalled.front()->IsHungUpOn());
    EXPECT_TRUE(AnswersAgain(endpoints.time));
}

TEST_F(ServicesTest, AWebSocketConnectionWatchesOnlySoManyPaths) {
    const Player player = NewPlayer("phone");
    const QString record = "users/" + player.id + "/PlayerData/";
    Connect();
    ASSERT_EQ(Authenticate(player), "");
    // The reply, among the pushes of the current values.
    const auto subscribe = [&](const QString& field, const char* action = "subscribe") {
        frames.clear();
        socket->Send(Engine::ToText(Json{{"action", action}, {"path", record + field}, {"requestId", field}}));
        const auto reply = [&] {
            return std::ranges::find(frames, field, [](const Json& frame) { return TextOf(frame, "requestId"); });
        };
        EXPECT_TRUE(Arrives([&] { return reply() != frames.end(); }));
        return reply() == frames.end() ? QString("no reply") : TextOf(*reply(), "error");
    };
    for (std::size_t field = 0; field < Services::MaxSubscriptions; ++field) {
        ASSERT_EQ(subscribe(QString::number(field)), "");
    }
    // The limit is full, so one new path is refused with a message that states it.
    EXPECT_THAT(subscribe("coins").toStdString(), HasSubstr("at most"));
    // A path already watched takes no second place, so subscribing to it again succeeds at the
    // limit.
    EXPECT_EQ(subscribe("0"), "");
    // Gives up one place, which the next line takes for the path that was refused before.
    EXPECT_EQ(subscribe("1", "unsubscribe"), "");
    EXPECT_EQ(subscribe("coins"), "");
}

TEST_F(ServicesTest, AWatcherThatHasGoneLetsGoOfWhatItHeldEvenWithNoWrite) {
    // A folder of its own, so that this tree is apart from the one the running services use.
    const QTemporaryDir treeFolder;
    Services::Database database(treeFolder.path());
    Services::JsonTree tree(database);
    const Services::NodePath node("users/guest/PlayerData");
    tree.Set(node, {{"coins", 5}});
    // What a connection gives each of its watchers, as one that subscribes and unsubscribes over and over does.
    const auto held = std::make_shared<int>();
    for (int round = 0; round < 100; ++round) {
        // Destroyed at the end of each round, after its watch has been made, as a subscription
        // that is given up.
        QObject subscription;
        tree.Watch(node, subscription, [held](const Json&) {});
    }
    QObject last;
    tree.Watch(node, last, [](const Json&) {});
    // One owner, the variable itself. Were the callbacks of all hundred rounds still kept, the
    // count would be 101.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(ServicesTest, AnalyticsTakesOnlyASignedInPlayersEventsOfAModestSize) {
    const Player player = NewPlayer("phone");
    const auto post = [&](const QString& token, const std::string& value) {
        HttpRequest request =
            HttpRequest::WithJson(endpoints.analytics, {{"name", "storyStart"}, {"parameters", {{"story_id", value}}}});
        request.headers["Authorization"] = "Bearer " + token.toLatin1();
        return Send(request).status;
    };
    // No token, an invented one, and the player's genuine database token, which was made for
    // another purpose.
    for (const QString& stranger : {QString(), QString("forged"), DatabaseToken(player)}) {
        EXPECT_EQ(post(stranger, "AB"), 401);
    }
    // The value alone is as long as the limit, so with the name and keys around it the event is
    // too large.
    EXPECT_EQ(post(player.accessToken, std::string(Services::MaxEventBytes, 'x')), 413);
    EXPECT_EQ(post(player.accessToken, "AB"), 200);
    // Only the accepted event is on record; neither the strangers' nor the oversized one left a
    // trace.
    EXPECT_EQ(services.Reports("analytics"), ParseJson(R"([{"name":"storyStart","parameters":{"story_id":"AB"}}])"));
}

TEST_F(ServicesTest, TheProgramKeepsItsSessionsAndTakesFaultsOnlyWhenAllowed) {
    QString refreshToken;
    for (const bool allowFaults : {false, true}) {
        QProcess program;
        // QStringList(count, text) takes the flag as its count, so the option is passed once or
        // not at all. Both runs share one data folder.
        program.start(QCoreApplication::applicationDirPath() + "/../bin/quillmere-services",
                      QStringList{"--data-dir", folder.path()} + QStringList(allowFaults, "--allow-faults"));
        // The first line of output is the address to use, so waiting for it is also waiting until
        // the program has started.
        ASSERT_TRUE(program.waitForReadyRead());
        const QString base = program.readLine().trimmed();
        // The first run creates an account, and the second, a new process, must honour the refresh
        // token the first one gave out. That works only if sessions are kept in the data folder.
        const Json grant = Post(base + (refreshToken.isEmpty() ? "/account/anonymous" : "/account/refresh"),
                                {{"refreshToken", refreshToken}});
        refreshToken = TextOf(grant, "refreshToken");
        EXPECT_NE(refreshToken, "");

        Post(base + "/faults/all/error", {});
        // Without the option the request for faults has no effect and the time is still answered;
        // with it the same request turns that answer into a 500.
        EXPECT_EQ(Send({.url = base + "/time"}).status, allowFaults ? 500 : 200);
        program.terminate();
        // The first process must be gone before the next one opens the same folder.
        program.waitForFinished();
    }
}

} // namespace
