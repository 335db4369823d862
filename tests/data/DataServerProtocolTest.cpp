/*
 * Checks the exact frames that WebSocketDatabaseService sends and what it makes of the replies,
 * over a real socket to a server in the same process. A test starts a call without awaiting it,
 * takes the resulting frame with Expect, answers with Reply under the id found there, and then
 * collects the outcome with Result. Frames queue up in arrival order, so one that a test did not
 * expect makes the next Expect fail.
 */
#include "data/server/WebSocketDatabaseService.h"
#include "platform/device/IDevice.h"
#include "tests/support/OnlineTest.h"

#include <QRegularExpression>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

using namespace Data;
using namespace testing;
using Engine::Json;

const RecordFactory NewPlayer = [] { return std::make_shared<PlayerData>(); };

/// The test plays the data server, frame by frame.
class DataServerProtocolTest : public Tests::OnlineTest {
protected:
    DataServerProtocolTest() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            // QWebSocketServer does not own the sockets that it hands out; as a child this one is
            // deleted with it.
            peer->setParent(&server);
            QObject::connect(peer, &QWebSocket::textMessageReceived,
                             [this](const QString& text) { frames.append(text); });
        });
        // The URL has its port only after listen(), and it has to be set before Boot() and before
        // the service is made.
        endpoints.dataServer = server.serverUrl().toString();
        Boot();
        db = Project().Context().Make<WebSocketDatabaseService>(QString("u1"));
        db->RegisterConnectionHandler([this](bool connected) { reports.push_back(connected); });
        driver.Settle();
        driver.HeldRequests = [] { return 100; };
    }

    ~DataServerProtocolTest() override { owner.EndAll(); }

    /// Takes the next frame, which must be exactly this one with a fresh UUID in place of ID, and gives that id.
    QString Expect(const QString& expected) {
        static const QRegularExpression uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
        EXPECT_TRUE(Arrives([this] { return !frames.isEmpty(); }));
        // The empty fallback keeps takeFirst() off an empty list, so a frame that never came shows
        // up as a plain mismatch. The id is captured before replace() overwrites it.
        QString frame = frames.isEmpty() ? QString() : frames.takeFirst();
        const QString id = uuid.match(frame).captured();
        EXPECT_EQ(frame.replace(uuid, "ID"), expected);
        return id;
    }

    QString ExpectGet(const QString& path) {
        return Expect(R"({"action":"get","path":")" + path + R"(","requestId":"ID"})");
    }

    QString ExpectAuth() {
        return Expect(R"({"action":"auth","uid":"u1","token":"eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0.eyJzdWIiOiJ1MSJ9.",)"
                      R"("fingerprint":")" +
                      Platform::Locate<Platform::IDevice>().Fingerprint() + R"(","requestId":"ID"})");
    }

    // The members are pasted in as raw JSON text, so a test can send any mix of status, data and
    // error.
    void Reply(const QString& id, const QString& members) {
        peer->sendTextMessage(R"({"requestId":")" + id + "\"," + members + "}");
    }

    template <class T>
    T Result(const Engine::Future<T>& future) {
        if (!Arrives([&] { return future.IsDone(); })) {
            // There is no value to return for an unfinished future, so the test ends here instead
            // of waiting on it.
            throw Engine::Error("No result came.");
        }
        return future.Result();
    }

    QStringList frames;
    std::vector<bool> reports;
    QWebSocketServer server{{}, QWebSocketServer::NonSecureMode};
    QWebSocket* peer = nullptr;
    // Declared last and so destroyed first, while the reports that its connection handler appends
    // to still exist.
    std::unique_ptr<WebSocketDatabaseService> db;
};

TEST_F(DataServerProtocolTest, OnlyTheExactStatusSignsIn) {
    // The status must match in case, and the reply with a user object is turned down although its
    // status is ok. An unrelated number does no harm.
    for (const auto& [members, signedIn] : {std::pair{R"("status":"OK")", false},
                                            {R"("status":"ok","user":{})", false},
                                            {R"("status":"ok","n":1)", true}}) {
        const auto signIn = owner.Start(db->SignIn());
        Reply(ExpectAuth(), members);
        EXPECT_EQ(Result(signIn), signedIn) << members;
    }
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(DataServerProtocolTest, RepliesFindTheirRequestsInAnyOrderAmongNoise) {
    const auto read = owner.Start(db->GetRaw("StoryData/AB"));
    const auto write = owner.Start(db->SetData("PlayerData", R"({"name":"Ж"})", 0));
    const auto exists = owner.Start(db->UserExists("u2"));
    const QString readId = ExpectGet("users/u1/StoryData/AB");
    const QString writeId =
        Expect(R"({"action":"set","path":"users/u1/PlayerData","value":"{\"name\":\"Ж\"}","requestId":"ID"})");
    const QString existsId = ExpectGet("users/u2");

    // None of these messages may disturb the three open requests. Three of the six are logged as
    // errors, the others pass without that line.
    for (const QString& noise : QStringList{"<html>", "[]", QString(9999, '['), R"({"requestId":7})", R"({"path":{}})",
                                            R"({"requestId":"unknown","data":1})"}) {
        peer->sendTextMessage(noise);
    }
    Reply(existsId, R"("data":null)");
    // A write counts as done when its reply has no error, whatever the status says. The second
    // reply finds the request already answered and changes nothing.
    Reply(writeId, R"("status":"unread")");
    Reply(writeId, R"("error":"a second reply")");
    // Sent last and awaited first: messages arrive in order, so by then the noise has been
    // handled. It also shows that a binary frame is read like text, with the id after the data.
    peer->sendBinaryMessage((R"({"data":{"n":"Ж"},"requestId":")" + readId + "\"}").toUtf8());
    EXPECT_EQ(Result(read).json, R"({"n":"Ж"})");
    EXPECT_TRUE(Result(write));
    EXPECT_FALSE(Result(exists));
    EXPECT_EQ(log.Errors().filter("Failed to process message").size(), 3);
}

TEST_F(DataServerProtocolTest, ReadsWhatAReplySaysOfARecord) {
    // Coins of -1 stand for no record. Only the unauthorized error, in any case of letters, makes
    // a read not ok; another error text still withholds the data. An error that is no text is
    // ignored, and COINS is read as coins. Null data gives a new record with 149 coins, while data
    // that does not fit gives none.
    const std::tuple<const char*, int, bool> cases[] = {
        {R"("error":"uNaUtHoRiZeD")", -1, false},
        {R"("error":"busy","data":{"coins":5})", -1, true},
        {R"("error":7,"data":{"COINS":5})", 5, true},
        {R"("data":null)", 149, true},
        {R"("data":"a text")", -1, true},
        {R"("data":{"coins":[]})", -1, true},
    };
    for (const auto& [members, coins, ok] : cases) {
        const auto pending = owner.Start(db->GetData("PlayerData", NewPlayer));
        Reply(ExpectGet("users/u1/PlayerData"), members);
        const RecordRead read = Result(pending);
        EXPECT_EQ(read.data ? static_cast<PlayerData&>(*read.data).coins : -1, coins) << members;
        EXPECT_EQ(read.ok, ok) << members;
    }
}

TEST_F(DataServerProtocolTest, DeletesOneByOneAndStopsAtARefusal) {
    const auto sweep = owner.Start(db->DeleteData("AB/0/1/", 2, false));
    Reply(ExpectGet("users/u1/EpisodeData/AB/0/1/"), R"("data":[1,1,1,1,1])");
    Reply(Expect(R"({"action":"delete","path":"users/u1/EpisodeData/AB/0/1/2","requestId":"ID"})"), R"("status":"ok")");
    // The list has five entries and the sweep starts at 2, so 3 is refused and 4 must not be asked
    // for. A frame for 4 would be met by the next ExpectGet.
    Reply(Expect(R"({"action":"delete","path":"users/u1/EpisodeData/AB/0/1/3","requestId":"ID"})"),
          R"("error":"Unauthorized")");
    Result(sweep);
    EXPECT_THAT(log.Lines().filter("Deleted"), ElementsAre("[WebSocket] Deleted episode with key 2"));

    const auto odd = owner.Start(db->DeleteData("AB/0/", 0, true));
    Reply(ExpectGet("users/u1/EpisodeData/AB/0/"), R"("data":"text")");
    Result(odd);
    EXPECT_TRUE(log.Contains("[WebSocket] Unexpected data type at AB/0/: String"));
}

TEST_F(DataServerProtocolTest, AMigrationWhoseWriteIsRefusedHasFailed) {
    const auto migration = owner.Start(db->MigrateData());
    Reply(ExpectGet("users/" + Platform::Locate<Platform::IDevice>().Id()), R"("data":{"b":1,"a":2})");
    // A reply without data means that the account has no record yet, so the migration goes on to
    // write. The old data is sent as an object, its members in their order, not as quoted text.
    Reply(ExpectGet("users/u1/PlayerData"), R"("status":"ok")");
    Reply(Expect(R"({"action":"set","path":"users/u1","value":{"b":1,"a":2},"requestId":"ID"})"),
          R"("error":"Unauthorized")");
    EXPECT_FALSE(Result(migration));
}

TEST_F(DataServerProtocolTest, ALossCancelsRequestsAndGoingOnlineSignsInAndSubscribesAgain) {
    const auto read = owner.Start(db->GetRaw("PlayerData"));
    ExpectGet("users/u1/PlayerData");
    // The pending read has to end with ok false, as its reply can no longer come. After GoOnline,
    // peer is the new connection.
    peer->abort();
    EXPECT_FALSE(Result(read).ok);
    db->RegisterEvent();
    EXPECT_TRUE(log.Contains("Cannot register the events, WebSocket not connected"));
    db->RegisterValueChanged("coins");
    EXPECT_TRUE(log.Contains("[WebSocket] Error registering coins: The websocket is not open."));
    Await(db->SaveHandler("PlayerData", "{}"));
    EXPECT_TRUE(log.Contains("SaveHandler error"));

    db->GoOnline();
    Reply(ExpectAuth(), R"("status":"error")");
    ASSERT_TRUE(Arrives([&] { return reports.size() == 2; }));
    db->GoOnline();
    // A sign-in makes the server forget the subscriptions: they are made again, each answered, before the connection
    // counts as back.
    const QStringList fields{"lastAdRefillTime", "lastSplinAd", "lastRewardDay", "lastDailyReward", "coins", "energy"};
    Reply(ExpectAuth(), R"("status":"ok")");
    // All six subscriptions go out before any is answered. Until the answers come the reports stay
    // at two: the loss and the failed sign-in.
    ASSERT_TRUE(ArrivesInAFrame([&] { return frames.size() == fields.size(); }));
    QStringList ids;
    for (const QString& field : fields) {
        ids.append(Expect(R"({"action":"subscribe","path":"users/u1/PlayerData/)" + field + R"(","requestId":"ID"})"));
    }
    EXPECT_EQ(reports.size(), 2);
    for (const QString& id : ids) {
        Reply(id, R"("status":"ok")");
    }
    ASSERT_TRUE(ArrivesInAFrame([&] { return reports.size() == 3; }));
    // Unsubscribing carries no request id, so no reply is awaited.
    db->DeregisterEvent();
    for (const QString& field : fields) {
        Expect(R"({"action":"unsubscribe","path":"users/u1/PlayerData/)" + field + "\"}");
    }
    db->Dispose();
    EXPECT_THAT(reports, ElementsAre(false, false, true, false));
    EXPECT_TRUE(Arrives([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(peer->closeCode(), QWebSocketProtocol::CloseCodeNormal);
}

} // namespace
