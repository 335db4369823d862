/*
 * Checks the HTTP client against test services that can fail, hang or go down on command, and
 * against a canned server for an answer no proper server would give. Send hands back whatever
 * status arrives, while Fetch gives the content and turns a bad status into an exception. The last
 * two tests need no client: they cover how queries are cut from texts and how service addresses
 * follow from the configuration.
 */
#include "platform/http/Url.h"
#include "tests/support/CannedServer.h"
#include "tests/support/ServicesTest.h"

namespace {

using namespace Platform;
using namespace testing;
using Tests::Fault;

class HttpClientTest : public Tests::ServicesTest {
protected:
    HttpClientTest() { InstallPlatform(); }

    static IHttpClient& Http() { return Locate<IHttpClient>(); }
    double Now() { return runtime->Loop().Time(Engine::TimeBase::Unscaled); }
};

TEST_F(HttpClientTest, DownloadsWithProgressUpToTheSizeLimit) {
    // 3 << 20 is 3,145,728 bytes. The limit below is exactly that, so a file as large as the limit
    // still passes, and one byte less makes it fail.
    const QByteArray content(3 << 20, 'x');
    Publish("primary/bucket/big file.bin", content);
    HttpRequest request{.url = endpoints.primaryStorage + "/bucket/big file.bin", .maxBytes = content.size()};
    std::vector<std::pair<qint64, qint64>> progress;
    request.onProgress = [&](qint64 received, qint64 total) { progress.emplace_back(received, total); };

    EXPECT_TRUE(Await(Http().Fetch(request)) == content);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(progress.back(), Pair(content.size(), content.size()));
    EXPECT_TRUE(Await(Http().Send({.url = request.url, .method = "HEAD"})).IsSuccess());

    --request.maxBytes;
    EXPECT_THAT([&] { Await(Http().Fetch(request)); }, ThrowsMessage<HttpError>(HasSubstr("larger than")));
}

TEST_F(HttpClientTest, TellsTheKindsOfFailureApart) {
    const HttpRequest request{.url = endpoints.time + "?key=SECRET"};
    services.SetFault("time", Fault::Error);
    // An error status is still an answer to Send. Only Fetch throws it, with the status kept in
    // the exception.
    EXPECT_EQ(Await(Http().Send(request)).status, 500);
    EXPECT_THAT([&] { Await(Http().Fetch(request)); }, Throws<HttpError>(Field(&HttpError::status, 500)));

    services.SetFault("time", Fault::Down);
    // Without any answer Send throws as well, and the message must leave out the query, which can
    // hold a key.
    EXPECT_THAT([&] { Await(Http().Send(request)); }, ThrowsMessage<HttpError>(Not(HasSubstr("SECRET"))));
    EXPECT_THROW(Await(Http().Send({.url = "file:///etc/passwd"})), Engine::Error);

    Tests::CannedServer server;
    // Promises 100 bytes and sends 9, so a body that breaks off has to count as a failure despite
    // the status 200.
    server.answer = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this";
    EXPECT_THROW(Await(Http().Send({.url = server.Url()})), HttpError);
}

TEST_F(HttpClientTest, AHangTimesOutOnUnscaledTimeAndHoldsUpNothingElse) {
    // Scaled time stands still from here on, so a timeout measured by it would never come.
    runtime->Loop().TimeScale = 0;
    services.SetFault("probes", Fault::Hang);
    std::vector<Engine::Future<HttpResponse>> hanging;
    for (int count = 0; count < 15; ++count) {
        // The long timeout keeps these 15 waiting throughout the test, while the requests below
        // time out or finish beside them.
        hanging.push_back(owner.Start(Http().Send({.url = endpoints.probes[0], .timeoutSeconds = 100})));
    }
    EXPECT_THROW(Await(Http().Send({.url = endpoints.probes[0], .stallSeconds = 3})), Engine::TimedOut);
    EXPECT_NEAR(Now(), 3, 0.1);
    EXPECT_TRUE(Await(Http().Send({.url = endpoints.time, .timeoutSeconds = 0.1})).IsSuccess());
    // The request that timed out is no longer among those held.
    EXPECT_EQ(services.HeldRequests(), 15);

    // Clearing the fault lets the held requests be answered.
    services.SetFault("all", Fault::Ok);
    for (const auto& request : hanging) {
        EXPECT_TRUE(Await(request).IsSuccess());
    }
}

TEST_F(HttpClientTest, TheEndOfTheRunWakesNobodyWhoWaitsForAnAnswer) {
    services.SetFault("time", Fault::Hang);
    // Made by the test and not tied to the runtime, so the waiting task is still there after
    // Restart and could be woken by mistake.
    Engine::Owner outlivesTheClient;
    const auto request = outlivesTheClient.Start(Http().Send({.url = endpoints.time}));
    driver.Settle();
    Restart();
    EXPECT_FALSE(request.IsDone());
}

TEST(Url, QueriesAreCutOutOfAText) {
    // A query ends at the next space, and a question mark outside an address stays as it is.
    EXPECT_EQ(WithoutQuery("Error transferring https://a/b?key=K&x=1 - why? see ws://c?t=2"),
              "Error transferring https://a/b - why? see ws://c");
}

TEST(Endpoints, FollowFromTheBaseUnlessOverridden) {
    auto config = Engine::Config::Defaults();
    config.Override({{"services", "https://game.example/"}, {"endpoints", {{"mirrorStorage", "http://cdn.example"}}}},
                    "");
    const auto endpoints = Endpoints::From(config, {});
    // The slash at the end of the base is not doubled, and for the data server https turns into
    // wss.
    EXPECT_EQ(endpoints.account, "https://game.example/account");
    EXPECT_EQ(endpoints.dataServer, "wss://game.example/dataServer");
    EXPECT_EQ(endpoints.mirrorStorage, "http://cdn.example");
    EXPECT_EQ(endpoints.probes.size(), 5);

    config.Override({{"endpoints", {{"dataServer", "ws://data.example"}}}}, "");
    // A data server given without a port gets 8080.
    EXPECT_EQ(Endpoints::From(config, {}).dataServer, "ws://data.example:8080");
    config.Override({{"endpoints", {{"time", "time.example"}}}}, "");
    // An address without a scheme is refused, and the message names the setting at fault.
    EXPECT_THAT([&] { Endpoints::From(config, {}); }, ThrowsMessage<Engine::Error>(HasSubstr("endpoints/time")));
}

} // namespace
