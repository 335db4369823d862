/*
 * Runs the time, connection, country and POST services against chosen replies and injected faults,
 * and checks what they fall back to when an answer is missing, late or unreadable. A canned server
 * gives the reply a test has set and records the requests, while simulated time carries the
 * timeouts and pauses. Tests that change an address call Boot again afterwards, before they use
 * the service.
 */
#include "data/online/GeoLocationChecker.h"
#include "data/online/NetworkRequestHandler.h"
#include "data/online/WebRequestHelper.h"
#include "data/time/OfflineServerTimeProvider.h"
#include "data/time/OnlineServerTimeProvider.h"
#include "data/time/ServerTimeProxy.h"
#include "tests/support/CannedServer.h"
#include "tests/support/OnlineTest.h"

namespace {

using namespace Data;
using namespace testing;
using Tests::Fault;

class OnlineServicesTest : public Tests::OnlineTest {
protected:
    OnlineServicesTest() { Boot(); }

    // A new provider has fetched nothing yet, so a case can't be answered with the time of the
    // case before.
    std::unique_ptr<OnlineServerTimeProvider> NewProvider() {
        return Project().Context().Make<OnlineServerTimeProvider>();
    }

    Tests::CannedServer canned;
    ConnectivityManager connectivity;
};

TEST_F(OnlineServicesTest, ServerTimeFollowsTheDeviceClockFromTheLastFetch) {
    endpoints.functions = canned.Url();
    Boot();
    SignInToAccount();
    clock.SetTimeZone(QTimeZone(3 * 3600));
    const auto online = NewProvider();
    OfflineServerTimeProvider offline;
    ServerTimeProxy time(*online, offline, connectivity);
    time.UpdateTime();
    driver.Settle();
    EXPECT_THAT(canned.requests, IsEmpty());

    // The number is milliseconds since 1970: 1893456000 seconds reach the start of 2030 in UTC,
    // and 81000 more make 22:30. After a minute on the device clock, local time at +03:00 is 01:31
    // on the next day, with no new request.
    canned.Reply(R"({"result":1893537000000})");
    EXPECT_EQ(Await(time.GetServerTimeAsync()), "2030-01-01T22:30:00Z");
    clock.Advance(60);
    EXPECT_EQ(Await(time.GetLocalTimeAsync()), "2030-01-02T01:31:00");
    time.UpdateTime();
    driver.Settle();
    EXPECT_EQ(Await(time.GetServerTimeAsync()), "2030-01-01T22:30:00Z");

    connectivity.ForceOfflineMode = true;
    time.UpdateTime();
    EXPECT_EQ(Await(time.GetLocalTimeAsync()), "2026-03-14T12:01:00Z");
    EXPECT_EQ(canned.requests.size(), 2);
}

TEST_F(OnlineServicesTest, ServerTimeFallsBackStepByStep) {
    endpoints.backupTime = canned.Url();
    endpoints.backupTimeKey = "SECRETKEY123";
    Boot();
    SignInToAccount();
    clock.SetTimeZone(QTimeZone(3 * 3600));
    services.SetFault("functions", Fault::Error);
    // The backup is asked when the primary hangs, not when it returns an error, so six cases make
    // four requests. A time with an offset is turned into UTC, 07:00+02:00 into 05; one without is
    // taken as UTC although the device is at +03:00.
    const std::tuple<Fault, const char*, const char*> cases[] = {
        {Fault::Ok, "{}", "2026-03-14T12"},
        {Fault::Error, R"({"formatted":"2030-01-01 07:00:00"})", "2026-03-14T12"},
        {Fault::Hang, R"({"formatted":"2030-01-01 07:00:00"})", "2030-01-01T07"},
        {Fault::Hang, R"({"formatted":"x","dateTime":"2030-01-01T07:00:00+02:00"})", "2030-01-01T05"},
        {Fault::Hang, R"({"datetime":"soon"})", "2026-03-14T12"},
        {Fault::Hang, "", "2026-03-14T12"},
    };
    for (const auto& [primary, backup, hour] : cases) {
        services.SetFault("time", primary);
        canned.Reply(backup);
        EXPECT_EQ(Await(NewProvider()->GetServerTimeAsync()).left(13), hour) << backup;
    }
    ASSERT_EQ(canned.requests.size(), 4);
    EXPECT_TRUE(
        canned.requests[0].startsWith("GET /v2.1/get-time-zone?key=SECRETKEY123&format=json&by=zone&zone=Etc/UTC "));
    EXPECT_EQ(log.Errors().filter("Error parsing time API response").size(), 2);
    EXPECT_TRUE(log.Contains("Both time APIs failed."));
}

TEST_F(OnlineServicesTest, TheTimeServicesKeyStaysOutOfTheLog) {
    endpoints.backupTimeKey = "SECRETKEY123";
    Boot();
    services.SetFault("time", Fault::Hang);
    for (const Fault fault : {Fault::Ok, Fault::Hang, Fault::Down, Fault::Error}) {
        services.SetFault("backupTime", fault);
        EXPECT_EQ(Await(NewProvider()->GetServerTimeAsync()).left(13), "2026-03-14T12");
    }
    EXPECT_EQ(log.Errors().filter("Error parsing time API response").size(), 2);
    // The logged address ends with the path, since the query after it holds the key.
    EXPECT_TRUE(log.Contains("timed out: " + endpoints.backupTime + "/v2.1/get-time-zone - "));
    EXPECT_FALSE(log.Contains("SECRETKEY123"));
}

TEST_F(OnlineServicesTest, OneProbeOfFiveIsEnoughButAllAreWaitedFor) {
    // One probe goes to a service that answers while the other four hang, so a yes arrives after
    // their timeout of 3 seconds.
    endpoints.probes[2] = endpoints.time;
    Boot();
    services.SetFault("probes", Fault::Hang);
    EXPECT_TRUE(Await(connectivity.TestConnectionAsync()));
    EXPECT_NEAR(Seconds(), 3, 0.1);
    EXPECT_EQ(log.Lines().filter(" failed: ").size(), 4);

    for (const Fault fault : {Fault::Error, Fault::Down}) {
        services.SetFault("all", fault);
        EXPECT_FALSE(Await(connectivity.TestConnectionAsync()));
    }
    // The services are still down here: with the flag set, the check says yes regardless of them.
    connectivity.ForceOfflineMode = true;
    EXPECT_TRUE(Await(connectivity.TestConnectionAsync()));
}

TEST_F(OnlineServicesTest, TheCountryComesFromTheFirstServiceThatAnswersAtAll) {
    endpoints.geoLocation = canned.Url();
    Boot();
    const std::tuple<const char*, int, const char*> cases[] = {
        {R"({"country_code":"DE","countryCode":"RU"})", 200, "RU"},
        {"", 200, "kept"},
        {"[]", 200, "kept"},
        {R"({"CountryCode":"RU"})", 200, "kept"},
        {"", 503, "US"},
    };
    for (const auto& [body, status, country] : cases) {
        // Put back for each case, so that finding it again means nothing was written. An unusable
        // answer with status 200 still ends the search; the 503 leads on to another service, which
        // gives US.
        SettingsManager::SettingsData().geoLocation = "kept";
        canned.Reply(body, status);
        Await(GeoLocationChecker::CheckUserCountry());
        EXPECT_EQ(SettingsManager::SettingsData().geoLocation, country) << body;
    }
    EXPECT_EQ(log.Errors().filter("[WebRequestHelper] Error parsing JSON: ").size(), 1);
    EXPECT_EQ(WebRequestHelper::ExtractValue(R"({"b":12})", {"a", "b"}), "12");
}

TEST_F(OnlineServicesTest, APostIsRepeatedWithGrowingPauses) {
    NetworkRequestHandler handler;
    canned.Reply("", 503);
    double progress = 0;
    const auto post = owner.Start(
        handler.CreatePostAsync(canned.Url(), {{"code", "Ж"}}, [&](double done) { progress = done; }, true, true, 3));
    driver.Settle();
    // The pauses grow to 2.4 seconds and stay there. Noting the number of requests first measures
    // from one try to the next, and 0.04 leaves room for the steps of simulated time.
    for (const double pause : {0.3, 0.6, 1.2, 1.8, 2.4, 2.4}) {
        const double start = Seconds();
        const qsizetype tries = canned.requests.size();
        driver.StepUntil([&] { return canned.requests.size() > tries; });
        EXPECT_NEAR(Seconds() - start, pause, 0.04);
    }
    canned.Reply("done");
    EXPECT_EQ(Await(post), "done");
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(canned.requests[0].contains("Content-Type: application/json\r\n"));
    EXPECT_TRUE(canned.requests[0].endsWith(R"({"code":"Ж"})"));

    canned.Reply("", 503);
    // An unusable address ends in the same exception as a server that keeps failing, so a caller
    // has one case to handle.
    const auto failsAfterRetries = ThrowsMessage<Engine::TimedOut>(HasSubstr("POST request failed after retries"));
    EXPECT_THAT([&] { Await(handler.SendPostAsync(canned.Url(), "{}", {}, false, true, 3)); }, failsAfterRetries);
    EXPECT_THAT([&] { Await(handler.SendPostAsync("no URL", "{}", {}, true, true, 3)); }, failsAfterRetries);
}

} // namespace
