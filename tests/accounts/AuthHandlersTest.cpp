/*
 * Tests sign-in with a store's code and through a browser session, and the helpers that build and
 * read URLs and PKCE pairs. The store and the browser are fakes that answer within the call, while
 * the handlers and account services are the real ones, run against test services whose faults a
 * test can set. The tests compare the text that a handler reports and the account that the device
 * ends up in.
 */
#include "accounts/handlers/PKCEUtil.h"
#include "accounts/handlers/PlatformAuthHandler.h"
#include "accounts/handlers/VKAuthHandler.h"
#include "accounts/providers/DefaultDeviceAuthService.h"
#include "accounts/providers/GooglePlayAuthService.h"
#include "data/online/AccountCache.h"
#include "data/settings/LocalConfigService.h"
#include "tests/support/ServicesTest.h"
#include "tests/support/UiTest.h"

namespace {

using namespace Accounts;
using namespace testing;
using Platform::StoreSignInStatus;
using Services::Fault;

/// Gives each request the next of its codes.
struct ScriptedStore : Platform::IStoreSignIn {
    void Authenticate(std::function<void(StoreSignInStatus)> answer) override { answer(status); }
    void RequestServerSideAccess(std::function<void(const QString&)> answer) override {
        // The list must hold a code for each request, as takeFirst needs one. When afterCode runs,
        // the code is already gone from the list and has been answered.
        answer(codes.takeFirst());
        afterCode();
    }

    StoreSignInStatus status = StoreSignInStatus::Success;
    QStringList codes;
    Engine::Action afterCode = [] {};
};

// Passes logins on to the real service, and lets a test change the conditions just before one.
struct HookedDeviceAuth : IDeviceAuthService {
    explicit HookedDeviceAuth(Platform::IPlayerAccount& account) : real(account) {}

    Engine::Task<AuthResult> Login() override {
        before();
        return real.Login();
    }

    DefaultDeviceAuthService real;
    Engine::Action before = [] {};
};

class StoreSignIn : public Tests::WithServices<Tests::UiTest> {
protected:
    Platform::IPlayerAccount& InstallAccount() {
        InstallPlatform();
        Context().BindSingle<Data::LocalConfigService>(Engine::Config::Defaults());
        Context().BindSingle<Platform::IAccountCache, Data::AccountCache>();
        return Context().Resolve<Platform::IPlayerAccount>();
    }

    // LinkElsewhere and the logins share the name "ann", which makes them the same identity.
    QString Code() const { return Proof(Platform::Providers::GooglePlayGames, "ann"); }

    /// Gives the identity to an account of its own, and leaves the device signed in to another.
    void LinkElsewhere() {
        const Engine::Json proof{{"provider", Platform::Providers::GooglePlayGames}, {"proof", Code()}};
        Await(Context().Resolve<Platform::IHttpClient>().Fetch(
            Platform::HttpRequest::WithJson(endpoints.account + "/signIn", proof)));
    }

    /// What the handler reports.
    QString Login(QStringList codes) {
        store.codes = std::move(codes);
        const Engine::CompletionSource<QString> report;
        // The callbacks hold copies of `report` that share one result, so the await below ends
        // with whichever is called; the prefix tells which it was.
        const AuthCallbacks callbacks{[=](const QString& text) { report.SetResult("success: " + text); },
                                      [=](const QString& text) { report.SetResult("failure: " + text); }};
        PlatformAuthHandler handler(callbacks, Context().Resolve<Ui::PlugScreen::Factory>(), service, device);
        handler.Login();
        const QString text = Await(report.GetFuture());
        driver.Step();
        EXPECT_FALSE(pilot.Sees("@plug"));
        return text;
    }

    // The order of these members matters: InstallAccount makes the bindings first, the two
    // services take the account, and the device's login comes last. Its text is the player's id,
    // which the tests compare with later.
    Platform::IPlayerAccount& account = InstallAccount();
    ScriptedStore store;
    GooglePlayAuthService service{store, account};
    HookedDeviceAuth device{account};
    const QString deviceAccount = Await(device.Login()).text;
};

TEST_F(StoreSignIn, EachFailureHasItsReason) {
    EXPECT_EQ(Login({""}), "failure: Failed to get server auth code");
    EXPECT_THAT(Login({"forged"}).toStdString(), StartsWith("failure: Error: "));
    store.status = StoreSignInStatus::Canceled;
    // Canceled fails before a code is asked for, so an empty list is enough.
    EXPECT_EQ(Login({}), "failure: Google Play Games authentication failed");
    EXPECT_EQ(account.PlayerId(), deviceAccount);
}

TEST_F(StoreSignIn, AnIdentityOfAnotherAccountSignsInThereWithASecondCode) {
    LinkElsewhere();
    // The first code finds the identity linked to another account; the second signs in there.
    const QString report = Login({Code(), Code()});
    EXPECT_EQ(report, "success: " + account.PlayerId());
    EXPECT_NE(account.PlayerId(), deviceAccount);
}

TEST_F(StoreSignIn, ASignInThatIsRefusedOrCutOffReturnsToTheDevicesAccount) {
    LinkElsewhere();
    EXPECT_THAT(Login({Code(), "forged"}).toStdString(), StartsWith("failure: Error: "));
    EXPECT_EQ(account.PlayerId(), deviceAccount);

    // Taking the first code leaves one in the list, so the service stays up. Taking the second
    // empties it, and the service goes down. The hook below brings it back just before the login
    // that returns to the device's account.
    store.afterCode = [this] { services.SetFault("account", store.codes.isEmpty() ? Fault::Down : Fault::Ok); };
    device.before = [this] { services.SetFault("account", Fault::Ok); };
    EXPECT_THAT(Login({Code(), Code()}).toStdString(), StartsWith("failure: "));
    EXPECT_EQ(account.PlayerId(), deviceAccount);
}

TEST_F(StoreSignIn, TheDeviceSignInReportsInsteadOfRaising) {
    services.SetFault("account", Fault::Error);
    EXPECT_THAT(Await(device.Login()).text.toStdString(), StartsWith("Unexpected error: "));
    services.SetFault("account", Fault::Hang);
    EXPECT_EQ(Await(device.Login(), 11).text, "Authorization timed out.");
}

// Fails within StartSession itself, with code 7 and the message that the test has set.
struct FailingBrowser : Platform::IBrowserAuth {
    void StartSession(Engine::Owner&, const QString&, const QString&, Listener listener) override {
        listener.onError(7, message);
    }

    QString message;
};

class BrowserSession : public Tests::UiTest {
protected:
    BrowserSession() {
        // The constructor's body runs after all members are made, so `browser` exists here
        // although it is declared last.
        Context().BindInstance<Platform::IBrowserAuth>(browser);
        Context().BindSingle<SystemBrowserAuthHandler::Factory>();
    }

    QString Outcome(const QString& authUrl, const QString& sessionError) {
        browser.message = sessionError;
        QString outcome;
        Context().Resolve<SystemBrowserAuthHandler::Factory>().Create(
            authUrl, "app://auth/callback", [&](const QString& url) { outcome += "success: " + url; },
            [&](const QString& reason) { outcome += "error: " + reason; });
        driver.Step(2);
        EXPECT_FALSE(pilot.Sees("@browserSignIn"));
        return outcome;
    }

    FailingBrowser browser;
};

TEST_F(BrowserSession, AnErrorThatNamesTheCallbackIsASuccess) {
    // An empty URL is refused before the browser's message, also empty here, plays a part.
    EXPECT_EQ(Outcome("", ""), "error: Auth URL or callback scheme is null/empty");
    EXPECT_EQ(Outcome("https://example.org", "closed"), "error: Error code: 7, info: closed");
    EXPECT_EQ(Outcome("https://example.org", "app://auth/callback?code=secret"),
              "success: app://auth/callback?code=secret");
    // The callback's URL carries the sign-in code, which must not reach the log.
    EXPECT_FALSE(log.Contains("secret"));
}

TEST(OAuthUrls, AreBuiltAndRead) {
    // A space becomes %20 rather than a plus, é becomes its two UTF-8 bytes, and the parameter
    // with an empty value is left out.
    EXPECT_EQ(BaseAuthHandler::BuildOAuthUrl("https://host/a", {{"scope", "openid é~"}, {"none", ""}, {"to", "a:/b"}}),
              "https://host/a?scope=openid%20%C3%A9~&to=a%3A%2Fb");

    // The last id_token of the query wins over "old", the empty pair is skipped and the fragment
    // is ignored. The value keeps its trailing equals signs, and %2B is decoded to a plus.
    EXPECT_EQ(BaseAuthHandler::ExtractIdTokenFromUrl("app://a/b?id_token=old&&id_token=a%2Bb==#id_token=c"), "a+b==");
    EXPECT_EQ(BaseAuthHandler::ExtractIdTokenFromUrl("app://a/b?id_token"), "");
    EXPECT_THROW(BaseAuthHandler::ExtractIdTokenFromUrl("?id_token=a"), Engine::Error);

    // Here a pair with a second plain equals sign is dropped, so the state is empty, while the
    // encoded one in the code survives. The last device_id wins.
    EXPECT_THAT(VKAuthHandler::ExtractParams("app://a/b?code=a%3Db&state=s=t&device_id=1&device_id=2"),
                FieldsAre("a=b", "", "2"));
    // Without a question mark there is no query to read.
    EXPECT_THAT(VKAuthHandler::ExtractParams("code=a"), FieldsAre("", "", ""));
}

TEST(PKCE, EveryVerifierIsNewAndSafeInAUrl) {
    // The bits of FB FF fall into the groups 62, 63 and 60, which are "-", "_" and "8" in the URL
    // alphabet; no padding follows.
    EXPECT_EQ(PKCEUtil::Base64UrlEncode("\xFB\xFF"), "-_8");
    const auto [verifier, challenge] = PKCEUtil::GeneratePKCE();
    // 32 bytes make 43 characters of Base64 without padding.
    EXPECT_THAT((verifier + ' ' + challenge).toStdString(), MatchesRegex("[A-Za-z0-9_-]{43} [A-Za-z0-9_-]{43}"));
    EXPECT_NE(verifier, PKCEUtil::GeneratePKCE().verifier);
}

} // namespace
