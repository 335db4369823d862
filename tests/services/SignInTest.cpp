/*
 * Plays the browser and the game against the Google and VK pages and the sign-in server, one hop
 * at a time. Redirects are read instead of followed, so a test can take a code, state or token out
 * of a URL and then replay or alter it. The Google path ends with a signed token in the app's
 * callback URL, while the VK callback carries a code that must still be exchanged along with its
 * state, device id and verifier.
 */
#include "tests/support/ServicesTest.h"

#include <QUrlQuery>

namespace {

using namespace Platform;
using namespace testing;
using Engine::Json;

// The example of RFC 7636, appendix B.
constexpr auto Verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
constexpr auto Challenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";

class SignInServer : public Tests::ServicesTest {
protected:
    SignInServer() { InstallPlatform(); }

    HttpResponse Get(const QString& url) {
        return Await(Locate<IHttpClient>().Send({.url = url, .followRedirects = false}));
    }
    QString Redirect(const QString& url) { return Get(url).headers["location"]; }
    static QString ValueOf(const QString& url, const QString& key) { return QUrlQuery(QUrl(url)).queryItemValue(key); }

    /// A request for the exchange of a new code.
    Json VKExchange() {
        const QString callback = Redirect(Redirect(vkPage + "&login=ann"));
        return {{"code", ValueOf(callback, "code")},
                {"state", ValueOf(callback, "state")},
                {"device_id", ValueOf(callback, "device_id")},
                {"code_verifier", Verifier}};
    }

    Json Exchange(const Json& request) {
        return Await(
            Locate<IHttpClient>().FetchJson(HttpRequest::WithJson(endpoints.signIn + "/vk/exchange", request)));
    }

    Json ClaimsOf(const QString& token) {
        return services.Signer().Verify(Services::Audience::Identity, token).value();
    }

    // Must stay above the two pages, as members are initialised in order of declaration and both
    // build on it. It breaks off inside redirect_uri, which each page completes with /google or
    // /vk.
    const QString request = "?client_id=game&response_type=code&redirect_uri=" + endpoints.signIn;
    const QString googlePage = endpoints.googleAuth + "/o/oauth2/v2/auth" + request + "/google&nonce=n1";
    const QString vkPage = endpoints.vkAuth + "/authorize" + request +
                           "/vk&state=s1&code_challenge_method=S256&code_challenge=" + Challenge;
};

TEST_F(SignInServer, AGoogleCodeGivesOneSignedTokenWithTheNonce) {
    const QString atServer = Redirect(googlePage + "&login=ann");
    const Json claims = ClaimsOf(ValueOf(Redirect(atServer), "id_token"));
    EXPECT_EQ(claims["sub"], "ann");
    EXPECT_EQ(claims["nonce"], "n1");

    const QString callback = "com.tessaloom.quillmere://auth/callback";
    // The line that read the token has already spent this code, so the same URL now yields an
    // error.
    EXPECT_EQ(Redirect(atServer), callback + "?error=invalid_grant");
    EXPECT_EQ(Redirect(endpoints.signIn + "/google?code=" + VKExchange()["code"].get<QString>()),
              callback + "?error=invalid_grant");
    EXPECT_EQ(Redirect(Redirect(googlePage + "&login=ann&deny=yes")), callback + "?error=access_denied");
}

TEST_F(SignInServer, AVKCodeWorksOnceAndOnlyWithItsStateAndVerifier) {
    const Json genuine = VKExchange();
    EXPECT_EQ(ClaimsOf(Exchange(genuine)["id_token"])["sub"], "ann");
    EXPECT_EQ(Exchange(genuine), Json({{"error", "invalid_grant"}}));

    for (const auto& [key, error] : std::map<std::string, std::string>{{"code", "invalid_grant"},
                                                                       {"state", "invalid_state"},
                                                                       {"device_id", "invalid_state"},
                                                                       {"code_verifier", "invalid_code_verifier"}}) {
        Json forged = VKExchange();
        // The challenge has the verifier's form, 43 base64url characters, so it is refused for its
        // value and not its shape. Sent as the verifier, it is hashed once more and no longer
        // matches.
        forged[key] = Challenge;
        EXPECT_EQ(Exchange(forged), Json({{"error", error}})) << key;
    }

    const Json late = VKExchange();
    clock.Advance(11 * 60);
    EXPECT_EQ(Exchange(late)["error"], "invalid_grant");
}

TEST_F(SignInServer, APageTakesNoForeignRedirectAndNoMarkup) {
    const QString own = endpoints.signIn + "/google";
    // In turn: another host, another port, an encoded # after the right path, and a path that
    // climbs out to /vk.
    for (const QString& foreign : QStringList{QString(own).replace("127.0.0.1", "example.org"),
                                              "http://127.0.0.1:1/signIn/google", own + "%23", own + "/../vk"}) {
        EXPECT_EQ(Get(QString(googlePage).replace(own, foreign) + "&login=ann").status, 400) << foreign.toStdString();
    }
    EXPECT_EQ(Get(QString(vkPage).replace("S256", "plain")).status, 400);

    // The scope decodes to "><script>, which would end a quoted attribute and open a tag if the
    // page echoed it unescaped.
    const HttpResponse page = Get(googlePage + "&scope=%22%3E%3Cscript%3E");
    EXPECT_THAT(page.body.toStdString(), AllOf(HasSubstr(R"(name="nonce" value="n1")"), Not(HasSubstr("<script>"))));
}

} // namespace
