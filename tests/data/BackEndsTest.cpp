/*
 * Runs one set of expectations against each database back-end, then tests what only a server can
 * bring: faults, pushes and writes by other devices. A test signs in, installs a back-end in
 * DBProcessor, changes the record through the back-end or the currency service, and compares
 * memory, server and local file. WriteNode plays the other device, and SetFault decides how the
 * server answers ours. Pushes arrive only after RegisterEvent, so the tests of pushes subscribe
 * first and then use AwaitPushes as a barrier before they compare. The last tests cover sign-in,
 * the mirror and the event stream.
 */
#include "data/database/DBProcessor.h"
#include "data/database/LocalDatabaseService.h"
#include "data/server/CloudDatabaseService.h"
#include "data/server/HttpStreamingDatabaseService.h"
#include "data/server/QueuedWebSocketDatabaseService.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Preferences.h"
#include "platform/device/DeviceIDManager.h"
#include "tests/support/CannedServer.h"
#include "tests/support/OnlineTest.h"

namespace {

using namespace Data;
using namespace testing;
using Engine::Json;
using Engine::ParseJson;
using Tests::Fault;

const RecordFactory NewPlayer = [] { return std::make_shared<PlayerData>(); };

QString PlayerWith(int coins) {
    PlayerData player;
    player.coins = coins;
    return player.Serialize();
}

// The cast is unchecked, so the record must come from a PlayerData factory such as NewPlayer. A
// missing record gives -1, which no expected balance here equals.
int CoinsOf(const std::shared_ptr<SaveData>& record) {
    return record ? static_cast<PlayerData&>(*record).coins : -1;
}

/// The parameter names the back-end.
class BackEndTest : public Tests::OnlineTest, public WithParamInterface<std::string> {
protected:
    // The account comes first because its id names both the server node and the back-end's user.
    // The final assertion stops a test whose back-end could not sign in.
    void SetUp() override {
        Boot();
        user = SignInToAccount();
        node = "users/" + user;
        Install(user);
        ASSERT_TRUE(Await(db->SignIn()));
    }

    void TearDown() override { db.reset(); }

    // Replaces the back-end in both the fixture and DBProcessor, so that direct calls and those of
    // the currency service reach the same object. It does not sign in; a caller that needs access
    // awaits SignIn afterwards.
    void Install(const QString& id) {
        Engine::Container& project = Project().Context();
        DBProcessor::SetLocalUserID(id);
        if (GetParam() == "Local") {
            db = std::make_shared<LocalDatabaseService>(id);
        } else if (GetParam() == "Cloud") {
            db = project.Make<CloudDatabaseService>(id);
        } else if (GetParam() == "WebSocket") {
            db = project.Make<WebSocketDatabaseService>(id);
        } else {
            db = project.Make<QueuedWebSocketDatabaseService>(id);
        }
        DBProcessor::Initialize(db);
    }

    bool Has(const QString& path) { return !Await(db->GetRaw(path)).json.isEmpty(); }

    QString user;
    QString node;
    std::shared_ptr<IDatabaseService> db;
};

TEST_P(BackEndTest, ARecordComesBackAsItWasLastWritten) {
    PlayerData player;
    player.notifications = {{"Привет \"\\ 😀", true}, {"", false}};
    player.storySlots.emplace_back();
    // The three writes are started without waiting for any of them. The read that follows must
    // still see the third, so the back-end has to keep the order of its calls.
    owner.Start(db->SetData("PlayerData", PlayerWith(1), 3));
    owner.Start(db->SaveHandler("PlayerData", PlayerWith(2)));
    owner.Start(db->SetRaw("PlayerData", player.Serialize()));

    const RecordRead read = Await(db->GetData("PlayerData", NewPlayer));
    ASSERT_TRUE(read.ok && read.data);
    EXPECT_EQ(read.data->ToJson(), player.ToJson());
    EXPECT_EQ(Await(db->GetOrCreateData("PlayerData", NewPlayer, 0))->ToJson(), player.ToJson());
    EXPECT_EQ(Engine::TextOf(ParseJson(Await(db->GetRaw("PlayerData")).json), "lastModified"), player.lastModified);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_P(BackEndTest, WhatIsAbsentIsNoFailure) {
    EXPECT_FALSE(Await(db->UserExists(user)));
    // An empty text with a true flag means the read worked and found nothing. A failed read has a
    // false flag, as the test of a failing server shows.
    EXPECT_THAT(Await(db->GetRaw("PlayerData")), FieldsAre(QString(), true));
    EXPECT_TRUE(Await(db->GetData("PlayerData", NewPlayer)).ok);
    EXPECT_EQ(CoinsOf(Await(db->GetOrCreateData("PlayerData", NewPlayer, 3))), 149);
    // The default record with its 149 coins was only handed out: creating it must not write it to
    // the server.
    EXPECT_EQ(services.ReadNode(node), Json());

    EXPECT_TRUE(Await(db->SetData("PlayerData", PlayerWith(1), 0)));
    EXPECT_TRUE(Await(db->UserExists(user)));
    EXPECT_FALSE(Await(db->UserExists("stranger")));
}

TEST_P(BackEndTest, BadTextsAndBadRecordsOverwriteNothing) {
    Await(db->SetData("PlayerData", PlayerWith(7), 0));
    EXPECT_FALSE(Await(db->SetData("PlayerData", "{not JSON", 3)));
    // The brackets are well-formed JSON but nested 200 deep, and that depth is refused as well.
    EXPECT_FALSE(Await(db->SetRaw("PlayerData", QString(200, '[') + QString(200, ']'))));
    EXPECT_EQ(CoinsOf(Await(db->GetData("PlayerData", NewPlayer)).data), 7);

    // This text is valid JSON, so it is stored. Only reading it as a player fails, because coins
    // is an object there, and the result is no record rather than a failed read.
    Await(db->SetRaw("Odd", R"({"coins": {"many": true}})"));
    EXPECT_THAT(Await(db->GetData("Odd", NewPlayer)), FieldsAre(IsNull(), true));
}

TEST_P(BackEndTest, DeletesSeasonsAndEpisodesFromAKeyOn) {
    const QStringList keys{"0/0/0", "0/0/1", "0/0/3", "0/1/0", "0/1/10", "0/1/x", "0/2/0", "1/2/0"};
    for (const QString& key : keys) {
        Await(db->SetRaw("EpisodeData/AB/" + key, R"({"n":1})"));
    }
    Await(db->DeleteData("AB/0/0/", 1, false));
    // Keys are compared as numbers: 10 is above 2 and goes, though as text it would sort before
    // it. The key x is no number and stays.
    Await(db->DeleteData("AB/0/1/", 2, false));
    // With true, whole branches go: everything under 0/2 is deleted, while 1/2/0 has another
    // parent and stays.
    Await(db->DeleteData("AB/0/", 2, true));
    Await(db->DeleteData("AB/5/", 0, true));
    QStringList left = keys;
    left.removeIf([&](const QString& key) { return !Has("EpisodeData/AB/" + key); });
    EXPECT_THAT(left, ElementsAre("0/0/0", "0/1/0", "0/1/x", "1/2/0"));
}

class ServerBackEndTest : public BackEndTest {
protected:
    // Cloud talks to another service than the two WebSocket back-ends, so the fault has to be set
    // on the one under test.
    void SetFault(Fault fault) { services.SetFault(GetParam() == "Cloud" ? "realtimeDatabase" : "dataServer", fault); }

    /// Stores the record in memory and starts the pushes, as the login does.
    void Listen() {
        DBProcessor::EnableLocalSave(true);
        Await(DBProcessor::SetData("PlayerData", Player::PlayerData().Serialize()));
        db->RegisterEvent();
        AwaitPushes();
    }

    /// A balance of the player's record on the device, and on the server.
    std::array<int, 2> OnBoth(const char* field) {
        // Both sides must hold the field as a number, since converting a missing one to int
        // throws.
        return {Engine::Member(Player::PlayerData().ToJson(), field).get<int>(),
                services.ReadNode(node + "/PlayerData/" + field).get<int>()};
    }

    /// Our spend of 10 fails and another device sets the coins; the spend, sent again over what the server holds, then
    /// waits for a server that holds every request back.
    void HoldASpendSentAgainOver(int othersCoins) {
        SetFault(Fault::Error);
        Await(Currency().TrySpendCoins(10));
        services.WriteNode(node + "/PlayerData/coins", othersCoins);
        SetFault(Fault::Hang);
        driver.Advance(4);
        // Proves that the resend has really started and is waiting. Without a held request the
        // tests that build on this would pass without meeting the overlap.
        ASSERT_GT(services.HeldRequests(), 0);
    }

    /// Pushes keep their order, so when this one is in, so are all before it. A write of ours still on its way would
    /// take its place.
    void AwaitPushes() {
        Await(db->GetRaw("PlayerData"));
        ASSERT_TRUE(driver.StepUntil([] { return !DBProcessor::IsSending("PlayerData"); }));
        // Each mark differs from the one before; a repeated value would already be in memory and
        // end the wait before the push came.
        const QString mark = QString::number(++_marks);
        services.WriteNode(node + "/PlayerData/lastSplinAd", mark);
        ASSERT_TRUE(ArrivesInAFrame([&] { return Player::PlayerData().lastSplinAd == mark; }));
    }

private:
    int _marks = 0;
};

TEST_P(ServerBackEndTest, AFailingServerGivesNoRecordAndNoSuccess) {
    SetFault(Fault::Error);
    const double start = Seconds();
    EXPECT_FALSE(Await(db->SetData("PlayerData", PlayerWith(1), 3)));
    // Three retries take 1.5 seconds together, about half a second each. The log counts the
    // retries left, from 2 down to 0.
    EXPECT_NEAR(Seconds() - start, 1.5, 0.2);
    EXPECT_THAT(log.Lines().filter("Retrying SetData"), ElementsAre(Property(&QString::toStdString, EndsWith("2)")), _,
                                                                    Property(&QString::toStdString, EndsWith("0)"))));
    EXPECT_FALSE(Await(db->SetRaw("PlayerData", PlayerWith(1))));
    EXPECT_FALSE(Await(db->GetRaw("PlayerData")).ok);
    // The flag stays true although the server failed, so here only the null record tells a caller
    // that nothing was read.
    EXPECT_THAT(Await(db->GetData("PlayerData", NewPlayer)), FieldsAre(IsNull(), true));
    // A failed read must not be taken for an absent record, or a fresh default could later be
    // saved over real progress.
    EXPECT_FALSE(Await(db->GetOrCreateData("PlayerData", NewPlayer, 3)));
    EXPECT_FALSE(Await(db->MigrateData()));

    SetFault(Fault::Hang);
    const double hangStart = Seconds();
    EXPECT_THAT(Await(db->GetData("PlayerData", NewPlayer)), FieldsAre(IsNull(), true));
    // A server that never answers is given up after about 15 seconds.
    EXPECT_NEAR(Seconds() - hangStart, 15, 0.2);
}

TEST_P(ServerBackEndTest, ARetryThatANewerWriteOvertakesIsNeitherSentNorLogged) {
    SetFault(Fault::Error);
    const auto older = owner.Start(db->SetData("PlayerData", PlayerWith(1), 3));
    // Waits for the first failure, so that the older write is already between two tries when the
    // newer one starts.
    ASSERT_TRUE(driver.StepUntil([&] { return log.Contains("SetData error at"); }));
    SetFault(Fault::Ok);
    EXPECT_TRUE(Await(db->SetData("PlayerData", PlayerWith(2), 3)));
    // The older call reports success without being sent again, because the newer write has taken
    // its place; the server ends with 2 coins.
    EXPECT_TRUE(Await(older));
    EXPECT_THAT(log.Lines().filter("Retrying SetData"), IsEmpty());
    EXPECT_EQ(services.ReadNode(node + "/PlayerData/coins"), 2);
}

TEST_P(ServerBackEndTest, AnotherUsersRecordIsRefused) {
    // The account session still belongs to the first user while the back-end asks for another id,
    // so sign-in works and access to the record is refused.
    Install("stranger");
    ASSERT_TRUE(Await(db->SignIn()));
    EXPECT_THAT(Await(db->GetData("PlayerData", NewPlayer)), FieldsAre(IsNull(), false));
    EXPECT_FALSE(Await(db->SetRaw("PlayerData", PlayerWith(1))));
}

TEST_P(ServerBackEndTest, MigratesAGuestsProgressOnlyIntoAnAccountWithoutAny) {
    EXPECT_TRUE(Await(db->MigrateData()));
    const QString device = Platform::DeviceIDManager::GetDeviceID();
    Account().SignOut();
    // The guest's data lies under the device id, which is where MigrateData finds it once an
    // account is signed in.
    Install(device);
    ASSERT_TRUE(Await(db->SignIn()));
    Await(db->SetRaw("PlayerData", PlayerWith(5)));
    Await(db->SetRaw("StoryData/AB", R"({"n":1})"));

    Install(SignInToAccount());
    ASSERT_TRUE(Await(db->SignIn()));
    EXPECT_TRUE(Await(db->MigrateData()));
    // The whole node is compared, so StoryData has to come along with the player's record.
    EXPECT_EQ(services.ReadNode(node), services.ReadNode("users/" + device));

    Await(db->SetRaw("PlayerData", PlayerWith(900)));
    EXPECT_TRUE(Await(db->MigrateData()));
    EXPECT_EQ(services.ReadNode(node + "/PlayerData/coins"), 900);
    // The guest's node keeps its 5 coins: migrating copies and does not move, and the account's
    // 900 are not replaced.
    EXPECT_EQ(services.ReadNode("users/" + device + "/PlayerData/coins"), 5);
}

TEST_P(ServerBackEndTest, AppliesPushesThatAreNews) {
    // The first push tells of a change made since the record was read.
    services.WriteNode(node + "/PlayerData", {{"coins", 500}, {"energy", 9}, {"lastRewardDay", 4}});
    db->RegisterEvent();
    AwaitPushes();
    EXPECT_EQ(Currency().Coins(), 500);
    EXPECT_EQ(Currency().Energy(), 9);
    EXPECT_EQ(Player::PlayerData().lastRewardDay, 4);

    // Only the first value is a whole number that fits an int. Cut to 32 bits, the fourth would
    // turn into 7, so a balance still at 520 shows that it was refused, not shortened.
    for (const Json& value : {Json(520), Json("plenty"), Json(1.5), Json((std::int64_t{1} << 32) + 7), Json()}) {
        services.WriteNode(node + "/PlayerData", {{"coins", value}, {"energy", value}, {"lastRewardDay", value}});
    }
    AwaitPushes();
    EXPECT_THAT((std::array{Currency().Coins(), Currency().Energy(), Player::PlayerData().lastRewardDay}), Each(520));
    EXPECT_TRUE(log.Contains("plenty"));

    db->DeregisterEvent();
    services.WriteNode(node + "/PlayerData/coins", 1);
    // AwaitPushes would wait in vain without a subscription, so a round trip to the server gives a
    // stray push its time to arrive.
    Await(db->GetRaw("PlayerData"));
    EXPECT_EQ(Currency().Coins(), 520);
}

TEST_P(ServerBackEndTest, AChangeMadeWhileNothingOfOursIsOnItsWayReachesTheDevice) {
    Listen();
    // As at a sign-in: another device changes the record between the read and the subscription.
    Install(user);
    ASSERT_TRUE(Await(db->SignIn()));
    ASSERT_EQ(Await(DBProcessor::GetData<PlayerData>("PlayerData")).source, DataSource::Server);
    services.WriteNode(node + "/PlayerData/coins", 150);
    db->RegisterEvent();
    AwaitPushes();
    EXPECT_EQ(Currency().Coins(), 150);

    Await(Currency().TrySpendCoins(10));
    services.WriteNode(node + "/PlayerData", {{"coins", 520}, {"energy", 7}, {"lastDailyReward", "today"}});
    AwaitPushes();
    EXPECT_EQ(Currency().Coins(), 520);
    EXPECT_EQ(Currency().Energy(), 7);
    EXPECT_EQ(Player::PlayerData().lastDailyReward, "today");
}

TEST_P(ServerBackEndTest, TheFirstPushDoesNotTakeBackARewardThatOnlyTheLocalCopyKnowsOf) {
    services.WriteNode(node + "/PlayerData", {{"lastDailyReward", "yesterday"}, {"lastRewardDay", 4}});
    DBProcessor::EnableLocalSave(true);
    PlayerData& player = Player::PlayerData();
    player.lastDailyReward = "today";
    player.lastRewardDay = 5;
    player.Stamp();
    DBProcessor::SetLocalData("PlayerData", player);
    // Pins the starting point: the read has chosen the local copy, so the server's yesterday and 4
    // are the older state when the first push brings them.
    ASSERT_EQ(Await(DBProcessor::GetData<PlayerData>("PlayerData")).source, DataSource::Local);

    db->RegisterEvent();
    AwaitPushes();
    EXPECT_EQ(player.lastDailyReward, "today");
    EXPECT_EQ(player.lastRewardDay, 5);
}

TEST_P(ServerBackEndTest, TwoQuickSpendsAgreeEverywhereThoughTheFirstWriteFails) {
    Listen();
    SetFault(Fault::Error);
    const auto first = Currency().TrySpendCoins(10);
    // Two steps let the first write go out and meet the fault before the server recovers.
    driver.Step(2);
    SetFault(Fault::Ok);
    Await(Currency().TrySpendCoins(20));
    Await(first);
    driver.Advance(3);
    AwaitPushes();

    EXPECT_TRUE(log.Contains("SetData error"));
    // 149 less 10 and 20 is 119. The second write carries both spends, so a late retry of the
    // first must not bring back 139.
    EXPECT_EQ(Currency().Coins(), 119);
    EXPECT_EQ(services.ReadNode(node + "/PlayerData/coins"), 119);
    EXPECT_EQ(ParseJson(Await(DBProcessor::GetLocalRaw("PlayerData")).json)["coins"], 119);
}

TEST_P(ServerBackEndTest, AWriteSentAgainKeepsWhatAnotherDeviceChangedMeanwhile) {
    Listen();
    const int coins = Currency().Coins();
    const int energy = Currency().Energy();
    SetFault(Fault::Error);
    Await(Currency().TrySpendCoins(10));
    ASSERT_TRUE(DBProcessor::IsSending("PlayerData"));
    // Meanwhile another device spends 30 coins and gains energy; ours is owed to the server and sent again.
    services.WriteNode(node + "/PlayerData/coins", coins - 30);
    services.WriteNode(node + "/PlayerData/energy", energy + 2);
    SetFault(Fault::Ok);
    driver.Advance(4);
    AwaitPushes();

    // With 149 coins the server holds 119 when our write is sent again, and our 10 are taken from
    // that: 109 on both sides. Energy, which we did not touch, keeps the other device's value.
    EXPECT_THAT(OnBoth("coins"), Each(coins - 40));
    EXPECT_THAT(OnBoth("energy"), Each(energy + 2));
}

TEST_P(ServerBackEndTest, ASpendMadeWhileAWriteIsLaidOverTheServersKeepsWhatAnotherDeviceSpent) {
    Listen();
    const int coins = Currency().Coins();
    HoldASpendSentAgainOver(coins - 30);
    // Meanwhile we spend once more.
    Currency().TrySpendCoins(1);
    SetFault(Fault::Ok);
    driver.Advance(4);
    AwaitPushes();

    // From 149 the server is at 119, the resent spend makes it 109 and the new one 108. Sending
    // the balance computed before the last spend would lose a coin.
    EXPECT_THAT(OnBoth("coins"), Each(coins - 41));
}

TEST_P(ServerBackEndTest, WhatTwoDevicesSpentOfTheSameCoinsStopsTheBalanceAtZero) {
    Listen();
    SetFault(Fault::Error);
    Await(Currency().TrySpendCoins(100));
    // The other device spent 140 of the same 149 meanwhile: both purchases were made and stay made.
    services.WriteNode(node + "/PlayerData/coins", 9);
    SetFault(Fault::Ok);
    driver.Advance(4);
    AwaitPushes();

    // Taking our 100 from the server's 9 would give -91, so the balance is held at zero.
    EXPECT_THAT(OnBoth("coins"), Each(0));
}

TEST_P(ServerBackEndTest, AWriteThatLandedThoughItFailedIsNotTakenAgainWhenTheNextIsLaidOverIt) {
    Listen();
    const int coins = Currency().Coins();
    // The first spend's write fails as far as we can tell, yet the server has applied it: only its answer was lost.
    SetFault(Fault::Error);
    Await(Currency().TrySpendCoins(10));
    services.WriteNode(node + "/PlayerData/coins", coins - 10);
    Await(Currency().TrySpendCoins(20));
    ASSERT_TRUE(DBProcessor::IsSending("PlayerData"));
    SetFault(Fault::Ok);
    driver.Advance(4);
    AwaitPushes();
    // A second round gives a further resend or a late push the chance to change the balance again
    // before it is compared.
    driver.Advance(4);
    AwaitPushes();

    // From 149 the server already stands at 139, which includes the first spend. Only the second
    // is still due, which gives 119; taking both again would give 109.
    EXPECT_THAT(OnBoth("coins"), Each(coins - 30));
}

TEST_P(ServerBackEndTest, AWriteWhoseAnswerWasLostIsNotTakenTwiceThoughAnotherDeviceSpentSince) {
    Listen();
    const int coins = Currency().Coins();
    // Our spend lands and its push comes, but the answer is lost: for all we know, it failed.
    SetFault(Fault::Lost);
    Await(Currency().TrySpendCoins(10));
    ASSERT_EQ(services.ReadNode(node + "/PlayerData/coins"), coins - 10);
    SetFault(Fault::Error);
    driver.Advance(1);
    services.WriteNode(node + "/PlayerData/coins", coins - 40);
    driver.Advance(1);
    SetFault(Fault::Ok);
    DBProcessor::GoOnline();
    driver.Advance(4);
    AwaitPushes();

    // The server's 109 already contains our 10 and the other device's 30. Taking our spend once
    // more would leave 99.
    EXPECT_THAT(OnBoth("coins"), Each(coins - 40));
}

TEST_P(ServerBackEndTest, AWriteOfTheOldAccountThatEndsAfterASwitchLeavesTheNewAccountsBalanceAlone) {
    Listen();
    HoldASpendSentAgainOver(100);
    // Meanwhile the player switches to another account, whose record is now the one in memory.
    Account().SignOut();
    Await(Account().SignInWith(Platform::Providers::Google, Proof(Platform::Providers::Google, "boris")));
    Install(Account().PlayerId());
    auto other = std::make_shared<PlayerData>();
    other->coins = 5000;
    Player::Instance().playerData = other;
    Currency().SetPlayerData(other);
    SetFault(Fault::Ok);
    // Releases the old account's held write and gives it time to finish. Its result belongs to a
    // record that is no longer in memory and must not reach the new 5000.
    driver.Advance(1);

    EXPECT_EQ(Currency().Coins(), 5000);
}

TEST_P(ServerBackEndTest, TheEchoOfAnOlderWriteNeverTurnsTheBalanceBack) {
    Listen();
    std::vector<int> balances;
    Currency().OnCoinChange().Subscribe(owner, [&](int coins, int) { balances.push_back(coins); });
    for (const int amount : {1, 2, 3}) {
        Currency().TrySpendCoins(amount);
    }
    Await(Currency().TryAddCoins(5));
    AwaitPushes();
    services.WriteNode(node + "/PlayerData/coins", 146);
    AwaitPushes();
    // The spends and the gain give 148, 146, 143 and 148. The last 146 is a real change from
    // outside, though it equals an earlier balance of ours, so a value once written must not be
    // ignored for good. An echo that got through would add an entry.
    EXPECT_THAT(balances, ElementsAre(148, 146, 143, 148, 146));
}

/// A disk that takes its time to put each file in place.
class SlowDisk final : public Engine::FileSystem {
    // The sleep takes real time, not the driver's, and holds whichever thread does the rename.
    int Rename(const QString& from, const QString& to) override {
        QThread::msleep(150);
        return FileSystem::Rename(from, to);
    }
};

TEST_P(ServerBackEndTest, APushThatComesWhileASpendWaitsForTheDiskDoesNotUndoIt) {
    Listen();
    Engine::FileSystem::Current() = std::make_shared<SlowDisk>();
    ASSERT_TRUE(Currency().TrySpendCoinsInstant(10));
    // Another device's write, which ours, still on its way, overwrites.
    services.WriteNode(node + "/PlayerData/coins", 160);
    AwaitPushes();
    // The spend counts from the moment it is made: 149 less 10 stands against the pushed 160, even
    // before the write has reached the disk or the server.
    EXPECT_EQ(Currency().Coins(), 139);

    Await(DBProcessor::FinishWrites());
    AwaitPushes();
    EXPECT_EQ(Currency().Coins(), 139);
    EXPECT_EQ(services.ReadNode(node + "/PlayerData/coins"), 139);
    EXPECT_EQ(ParseJson(Await(DBProcessor::GetLocalRaw("PlayerData")).json)["coins"], 139);
}

TEST_P(ServerBackEndTest, ReconnectsWithoutUndoingWhatWasSpentMeanwhile) {
    Listen();
    std::vector<bool> reports;
    DBProcessor::OnReconnect().Subscribe(owner, [&](bool connected) { reports.push_back(connected); });
    SetFault(Fault::Down);
    ASSERT_TRUE(Arrives([] { return !DBProcessor::ConnectionState(); }));
    Await(Currency().TrySpendCoins(49));
    DBProcessor::GoOnline();
    driver.Advance(1);

    clock.Advance(86400);
    SetFault(Fault::Ok);
    DBProcessor::GoOnline();
    driver.Advance(0.2);
    AwaitPushes();
    // The GoOnline made while the server was down adds no report; only the loss and the final
    // recovery are told.
    EXPECT_THAT(reports, ElementsAre(false, true));
    // The spend's write failed, so the server's record that comes with the new connection is older: it is written over.
    EXPECT_EQ(Currency().Coins(), 100);
    EXPECT_EQ(services.ReadNode(node + "/PlayerData/coins"), 100);
}

// The parameter becomes part of the test's name, so it may hold only letters, digits and
// underscores.
const auto Name = [](const auto& info) { return info.param; };
INSTANTIATE_TEST_SUITE_P(, BackEndTest, Values("Local", "Cloud", "WebSocket", "Queued"), Name);
// Local is left out because these tests need a server to fail, push or be written to.
INSTANTIATE_TEST_SUITE_P(, ServerBackEndTest, Values("Cloud", "WebSocket", "Queued"), Name);

class SignInTest : public Tests::OnlineTest {
protected:
    SignInTest() { Boot(); }
};

TEST_F(SignInTest, TheMirrorOpensACachedAccountWhenItsServiceIsDown) {
    const QString user = SignInToAccount();
    services.WriteNode("users/" + user + "/PlayerData/coins", 77);
    // Starts the game anew, so the account must come from what was saved and not from memory.
    Boot();
    ASSERT_EQ(Account().CachedPlayerId(), user);
    EXPECT_FALSE(Engine::Preferences::GetString("account.session").contains("eyJhbGci"));

    DBProcessor::SetUserID(user, Currency());
    EXPECT_FALSE(Await(DBProcessor::SignIn()));
    // Changes the back-end but not the user: the next sign-in succeeds and reads the same
    // account's 77 coins.
    DBProcessor::MirrorDatabaseService(Currency());
    EXPECT_TRUE(Await(DBProcessor::SignIn()));
    EXPECT_EQ(Await(DBProcessor::GetData<PlayerData>("PlayerData")).data->coins, 77);
    EXPECT_EQ(SignInToAccount(), user);
}

TEST_F(SignInTest, EachStepOfTheCloudSignInHasTenSeconds) {
    DBProcessor::SetUserID(SignInToAccount(), Currency());
    for (const char* service : {"functions", "realtimeDatabase"}) {
        // Clears the previous fault first, so that just one step hangs at a time and the ten
        // seconds belong to that step.
        services.SetFault("all", Fault::Ok);
        services.SetFault(service, Fault::Hang);
        const double start = Seconds();
        EXPECT_FALSE(Await(DBProcessor::SignIn()));
        EXPECT_NEAR(Seconds() - start, 10, 0.1);
    }
    services.SetFault("dataServer", Fault::Down);
    // The cloud database still hangs from the loop, and now the mirror's server is down too, so
    // the second way in also ends in a timeout.
    DBProcessor::MirrorDatabaseService(Currency());
    EXPECT_FALSE(Await(DBProcessor::SignIn()));
    EXPECT_TRUE(log.Contains("[WebSocket] SignIn timeout."));
}

TEST_F(SignInTest, ALyingDatabaseOverwritesNoLocalRecord) {
    Tests::CannedServer liar;
    liar.Reply("null");
    endpoints.realtimeDatabase = liar.Url();
    // Boots again after the endpoint has changed, so that the project starts with the canned
    // server in place of the database.
    Boot();
    DBProcessor::SetUserID(SignInToAccount(), Currency());
    ASSERT_TRUE(Await(DBProcessor::SignIn()));
    DBProcessor::EnableLocalSave(true);
    Await(Currency().TrySpendCoins(9));
    // From an empty body to 9999 open brackets, no answer may pass for a record. Nor may one count
    // as an absent record, for which a default would be created.
    for (const QByteArray& body : QByteArrayList{"", "<html>", "[1]", "7", R"({"coins":[]})", QByteArray(9999, '[')}) {
        liar.Reply(body);
        EXPECT_FALSE(Await(DBProcessor::GetData<PlayerData>("PlayerData")).data) << body.left(20).data();
        EXPECT_FALSE(Await(DBProcessor::GetOrCreateData<PlayerData>("PlayerData")));
    }
    // 149 less the 9 spent: the local file still holds the spend after all the bad answers.
    EXPECT_EQ(ParseJson(Await(DBProcessor::GetLocalRaw("PlayerData")).json)["coins"], 140);
}

using StreamTest = SignInTest;

TEST_F(StreamTest, DeliversPushesOnTheMainLoopAndReconnects) {
    const QString user = SignInToAccount();
    const QString node = "users/" + user + "/PlayerData/";
    const auto stream = Project().Context().Make<HttpStreamingDatabaseService>(user);
    QStringList values;
    stream->Subscribe(node + "coins", [&](const QString& value) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        values.append(value);
    });
    stream->Start();
    driver.Settle();
    // Energy has no subscriber and is written first. Since pushes keep their order, its log line
    // must be there once the coins have arrived.
    services.WriteNode(node + "energy", 2);
    services.WriteNode(node + "coins", 5);
    ASSERT_TRUE(Arrives([&] { return values.size() == 1; }));
    EXPECT_TRUE(log.Contains("[STREAM] unhandled: " + node + "energy = 2"));

    services.SetFault("eventStream", Fault::Down);
    services.SetFault("eventStream", Fault::Ok);
    // A timer of zero keeps the event loop busy, and the wait before reconnecting must still last
    // about two seconds.
    QTimer wake;
    wake.start(0);
    const double lost = Seconds();
    ASSERT_TRUE(ArrivesInAFrame([&] { return log.Lines().count("[STREAM] connected") == 2; }));
    EXPECT_GT(Seconds() - lost, 1.9);
    services.WriteNode(node + "coins", 6);
    ASSERT_TRUE(Arrives([&] { return values.size() == 2; }));

    services.WriteNode(node + "coins", 7);
    // Stops right after the write, so the 7 must not be delivered. The three seconds that follow
    // are longer than the wait before a reconnect, which would show if the stream came back.
    stream->Stop();
    driver.Advance(3);
    EXPECT_THAT(values, ElementsAre("5", "6"));
}

} // namespace
