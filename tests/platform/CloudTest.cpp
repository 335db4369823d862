/*
 * Runs the client side of the cloud services against test services whose faults, stored nodes and
 * clock the tests control. Each test starts from a fresh boot, and a second Boot plays the next
 * run of the game, with the account cache carried over by the fixture. Database tests go through
 * OpenDatabase, which signs the player in and trades the account's token for one the database
 * takes. The last test needs none of this and feeds the stream parser directly.
 */
#include "platform/account/IPlayerAccount.h"
#include "platform/cloud/IAnalytics.h"
#include "platform/cloud/IFunctions.h"
#include "platform/cloud/IKeyValueStore.h"
#include "platform/cloud/IRemoteConfig.h"
#include "platform/database/IRealtimeDatabase.h"
#include "platform/database/NodeMirror.h"
#include "platform/device/DeviceIDManager.h"
#include "tests/support/ServicesTest.h"

namespace {

using namespace Platform;
using namespace testing;
using Engine::Json;
using Engine::ParseJson;
using Tests::Fault;

// Belongs to the fixture and not to the runtime, so what it stores is still there after Boot, as a
// file would be after a restart.
struct MemoryCache : IAccountCache {
    std::optional<QString> PlayerId() const override { return playerId; }
    QString RefreshToken() const override { return refreshToken; }
    void Store(const QString& id, const QString& token) override {
        playerId = id;
        refreshToken = token;
    }

    std::optional<QString> playerId;
    QString refreshToken;
};

class CloudTest : public Tests::ServicesTest {
protected:
    CloudTest() { Boot(); }

    void Boot() {
        // Restart comes first: the bindings below go into the project of the new runtime.
        Restart();
        InstallPlatform();
        Project().Context().BindInstance<IAccountCache>(cache);
    }

    static IPlayerAccount& Account() { return Locate<IPlayerAccount>(); }
    static IRealtimeDatabase& Database() { return Locate<IRealtimeDatabase>(); }

    QString SignIn() {
        Await(Account().SignInAnonymously());
        return Account().PlayerId();
    }

    QString SignInAsNewPlayer() {
        // Assigned in place, so the binding made in Boot still leads to this object. With the id
        // and token gone, the next sign-in makes a new account.
        cache = {};
        return SignIn();
    }

    /// Gives the player's node.
    QString OpenDatabase() {
        const QString player = SignIn();
        // The database does not take the account's token itself. A cloud function checks the claim
        // and answers with the token to sign in with.
        const Json claim{{"uid", player}, {"token", Await(Account().AccessToken())}};
        const Json result = Await(Locate<IFunctions>().Call("getCustomTokenCallable", claim));
        Await(Database().SignInWithCustomToken(Engine::TextOf(result, "token")));
        return "users/" + player;
    }

    MemoryCache cache;
};

TEST_F(CloudTest, TheAccountAndTheDeviceOutliveTheRun) {
    // Not awaited, so the sign-in on the next line overlaps with it. Both have to be finished once
    // that one is.
    const auto slow = Account().SignInAnonymously();
    const QString player = SignIn();
    const QString device = DeviceIDManager::GetDeviceID();
    const auto createdAt = Account().Info().createdAt;
    EXPECT_TRUE(slow.IsDone());
    // The creation time is kept in whole seconds, so the clock is rounded down to match.
    EXPECT_EQ(createdAt, std::chrono::floor<std::chrono::seconds>(clock.Now()));

    clock.Advance(90 * 86400);
    Boot();
    EXPECT_FALSE(Account().IsSignedIn());
    // With the service failing, nobody can sign in, yet the id from the cache can still be read.
    services.SetFault("account", Fault::Error);
    EXPECT_THROW(SignIn(), HttpError);
    EXPECT_EQ(Account().CachedPlayerId(), player);

    services.SetFault("account", Fault::Ok);
    EXPECT_EQ(SignIn(), player);
    EXPECT_EQ(Await(Account().FetchInfo()).createdAt, createdAt);
    EXPECT_EQ(DeviceIDManager::GetDeviceID(), device);

    // A refresh token the server does not know leads to a new account and not to an error.
    cache.refreshToken = "of another server";
    EXPECT_NE(SignIn(), player);
}

TEST_F(CloudTest, AnIdentityBelongsToOneAccountUntilItIsUnlinked) {
    const QString first = SignIn();
    const QString token = Proof(Providers::Google, "anna");
    Await(Account().Link(Providers::Google, token));
    EXPECT_THAT(Account().Info().providers, ElementsAre(Providers::Google));

    SignInAsNewPlayer();
    // The same Google proof is good for several uses, so this fails because the identity is taken
    // and not because the token is spent.
    EXPECT_THAT([&] { Await(Account().Link(Providers::Google, token)); },
                Throws<AuthenticationError>(Property(&AuthenticationError::IsAlreadyLinked, true)));
    Account().SignOut();
    Await(Account().SignInWith(Providers::Google, token));
    EXPECT_EQ(Account().PlayerId(), first);
    EXPECT_EQ(Account().CachedPlayerId(), first);

    // The first player is signed in again at this point, so the unlinking frees the identity for
    // the new player below.
    Await(Account().Unlink(Providers::Google));
    EXPECT_THAT(Account().Info().providers, IsEmpty());
    SignInAsNewPlayer();
    Await(Account().Link(Providers::Google, token));
}

TEST_F(CloudTest, OnlyAFreshProofOfTheRightProviderLinks) {
    SignIn();
    const QString expired = Proof(Providers::Google, "anna");
    clock.Advance(2 * 3600);
    const QString forged = Services::TokenSigner("another secret", clock)
                               .Sign(Services::Audience::Identity, {{"iss", Providers::Google}, {"sub", "anna"}});
    // Each proof has one thing wrong: it is too old, signed with another secret, made for another
    // provider, an access token instead of an identity, or empty.
    for (const QString& proof :
         {expired, forged, Proof("kywz-wl-ge", "anna"), Await(Account().AccessToken()), QString()}) {
        EXPECT_THROW(Await(Account().Link(Providers::Google, proof)), AuthenticationError);
    }
    const QString code = Proof(Providers::GooglePlayGames, "anna");
    Await(Account().Link(Providers::GooglePlayGames, code));
    // Unlike a Google token, this code works once, and the link above has used it up.
    EXPECT_THROW(Await(Account().SignInWith(Providers::GooglePlayGames, code)), AuthenticationError);
}

TEST_F(CloudTest, ValuesAreKeptForEachPlayer) {
    auto& store = Locate<IKeyValueStore>();
    // The space, quote, semicolon, slash and Cyrillic letter all have to survive the trip to the
    // server and back.
    const QString key = "used_promo_ ';/Ж";
    EXPECT_THROW(Await(store.Load(key)), AuthenticationError);
    SignIn();
    Await(store.Save(key, true));
    Await(store.Save("HasDiscount", 20));
    Await(store.Delete("HasDiscount"));
    clock.Advance(86400);
    EXPECT_EQ(Await(store.Load(key)).value(), true);
    // A deleted value reads as an empty optional, the same as one that was never saved.
    EXPECT_FALSE(Await(store.Load("HasDiscount")));
    SignInAsNewPlayer();
    EXPECT_FALSE(Await(store.Load(key)));
}

TEST_F(CloudTest, RemoteConfigurationKeepsItsLastGoodAnswer) {
    Publish("remote/StoryList.1.0.json", R"({"Stories": []})");
    Publish("remote/DiscountData.json", R"("a|7|20")");
    auto& config = Locate<IRemoteConfig>();
    // What is published becomes visible only through Fetch.
    EXPECT_FALSE(config.HasKey("DiscountData"));
    Await(config.Fetch());
    services.SetFault("remoteConfig", Fault::Error);
    EXPECT_THROW(Await(config.Fetch()), HttpError);
    // Answers still come from the fetch before the failed one. GetJson writes the value out again
    // without the space, and GetString below gives a JSON string without its quotes.
    EXPECT_EQ(config.GetJson("StoryList.1.0"), R"({"Stories":[]})");
    EXPECT_EQ(config.GetString("DiscountData"), "a|7|20");
    // Keys are case-sensitive, and an unknown one reads as an empty object.
    EXPECT_EQ(config.GetJson("discountdata"), "{}");
}

TEST_F(CloudTest, EventsAndFeedbackReachTheServerAndEventsBeforeTheSignInWaitForIt) {
    // As an ad network that fails during the boot, before the player is signed in, has its switch recorded.
    Locate<IAnalytics>().Record("switchAds", {{"geo_location", "DE"}});
    // Three seconds pass and nothing arrives, so the event is being held back. It turns up after
    // the sign-in, ahead of the later one.
    driver.Advance(3);
    EXPECT_EQ(services.Reports("analytics"), Json::array());
    SignIn();
    Locate<IAnalytics>().Record("storyStart", {{"story_id", "AB"}});
    Await(Locate<IFunctions>().CallAsPlayer("FeedbackModule/SubmitFeedbackAsync", {{"message", "Ещё!"}}));
    driver.Advance(2);
    EXPECT_EQ(services.Reports("analytics"), ParseJson(R"([{"name":"switchAds","parameters":{"geo_location":"DE"}},
                                                           {"name":"storyStart","parameters":{"story_id":"AB"}}])"));
    EXPECT_EQ(services.Reports("feedback")[0]["message"], "Ещё!");
}

TEST_F(CloudTest, OperationsOnOneNodeKeepTheirOrder) {
    const QString node = OpenDatabase();
    for (int value = 1; value <= 30; ++value) {
        // Odd values carry 30,000 characters of padding and even ones none. Sent side by side, a
        // small write could overtake the large one before it.
        owner.Start(
            Database().Set(node + "/record", {{"padding", std::string(value % 2 * 30'000, 'x')}, {"n", value}}));
    }
    // Nobody awaited the writes, so this read gives 30 only if it waits its turn behind all of
    // them.
    EXPECT_EQ(Await(Database().Get(node + "/record/n")), 30);
}

TEST_F(CloudTest, AListenerOutlastsAnOutage) {
    const QString node = OpenDatabase();
    std::vector<bool> states;
    Json value = "nothing yet";
    Database().OnConnectedChanged.Subscribe(owner, [&](bool connected) { states.push_back(connected); });
    Database().Listen(owner, node, {[&](const Json& pushed) { value = pushed; }, [](const QString&) { FAIL(); }});
    driver.Settle();
    // An empty node is reported too: the listener's first call brings null, which replaces the
    // starting text.
    EXPECT_EQ(value, Json());
    // Writes on the server's side, so the value can reach the client only as a push.
    services.WriteNode(node, 1);
    EXPECT_TRUE(Arrives([&] { return value == 1; }));

    services.SetFault("realtimeDatabase", Fault::Down);
    ASSERT_TRUE(Arrives([&] { return !states.empty(); }));
    driver.Advance(5);
    // Written while the connection is down, so no push can carry it. The listener has to learn of
    // it on reconnecting, with a sign-in that is a day old by then.
    services.WriteNode(node, 2);
    clock.Advance(86400);
    services.SetFault("realtimeDatabase", Fault::Ok);
    driver.Advance(2.1);
    EXPECT_EQ(value, 2);

    // A hanging server closes nothing, so the loss shows only when a request times out. That adds
    // the second false to the states, and the recovery adds the second true.
    services.SetFault("realtimeDatabase", Fault::Hang);
    EXPECT_THROW(Await(Database().Get(node)), Engine::TimedOut);
    services.SetFault("realtimeDatabase", Fault::Ok);
    driver.Settle();
    EXPECT_THAT(states, ElementsAre(false, true, false, true));
}

TEST_F(CloudTest, GoingOnlineRestoresTheConnectionWhileNobodyListens) {
    const QString node = OpenDatabase();
    services.SetFault("realtimeDatabase", Fault::Hang);
    // The timeout is what drops the connection. With no listener to bring it back, GoOnline has
    // to, and it must survive two failed attempts before the one that works.
    EXPECT_THROW(Await(Database().Get(node)), Engine::TimedOut);
    for (const Fault fault : {Fault::Down, Fault::Error, Fault::Ok}) {
        services.SetFault("realtimeDatabase", fault);
        Database().GoOnline();
        driver.Settle();
        EXPECT_EQ(Database().IsConnected(), fault == Fault::Ok);
    }
}

TEST(NodeMirror, FollowsPutsAndPatchesHoweverTheyAreCut) {
    // The events mix both kinds of line ending. The keep-alive gives no value, which leaves two
    // from three events.
    const QByteArray stream = "event: put\r\ndata: {\"path\":\"/\",\"data\":{\"coins\":1,\"list\":[7]}}\r\n\r\n"
                              "event: keep-alive\ndata: null\n\n"
                              "event: patch\ndata: {\"path\":\"/\",\"data\":{\"coins\":2,\"list/1\":8}}\n\n";
    NodeMirror mirror;
    std::vector<Json> values;
    for (const char byte : stream) {
        std::ranges::move(mirror.Read(QByteArray(1, byte)), std::back_inserter(values));
    }
    ASSERT_EQ(values.size(), 2);
    // The patch replaces coins and takes list/1 as a path, so 8 joins 7 under key 1 and the array
    // becomes an object with keys 0 and 1.
    EXPECT_EQ(values[1], ParseJson(R"({"coins":2,"list":{"0":7,"1":8}})"));
    // An event that ends the stream, data that is not JSON, and JSON of the wrong shape are all
    // refused.
    for (const char* damaged : {"event: cancel\n\n", "event: put\ndata: <html>\n\n", "event: put\ndata: []\n\n"}) {
        EXPECT_THROW(mirror.Read(damaged), Engine::Error);
    }
}

} // namespace
