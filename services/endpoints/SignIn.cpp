// The identity providers' test pages, the test store, and the sign-in server that stands between them and the game.

#include "engine/crypto/Crypto.h"
#include "services/Backstage.h"
#include "services/endpoints/Endpoints.h"

namespace Services {
namespace {

// Both browser routes of ServeSignIn end here, with a result or an `error` in the query.
constexpr auto CallbackUri = "com.tessaloom.quillmere://auth/callback";
// Holds for the providers' authorization codes and for the store's codes alike.
constexpr std::chrono::minutes CodeLifetime(10);

struct Provider {
    const char* title;
    /// What the account service knows it by.
    const char* id;
    const char* pagePath;
    /// The one place on this server that it sends its codes to.
    const char* redirectPath;
    /// The parameters of a request that its code is tied to.
    QStringList boundParameters;
};

const Provider Google{"Google", "google.com", "/o/oauth2/v2/auth", "/signIn/google", {"nonce"}};
// The bound names also steer the flow: `state` makes ServeProvider add a device_id, and
// `code_challenge` makes ReadRequest insist on S256.
const Provider VK{"VK", "kywz-wl-ge", "/authorize", "/signIn/vk", {"state", "code_challenge"}};

// Engine::Format fills {0} with the provider's title and {1} with the hidden fields, so the braces
// of the style sheet are doubled. The form names neither an action nor a method: the browser sends
// it as a GET to the page's own path.
constexpr auto Page = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Test sign-in</title>
<style>
  body {{ font: 18px/1.4 sans-serif; max-width: 24em; margin: 15vh auto; padding: 1em; background: #151a38; color: #f6eedc }}
  input, button {{ font: inherit; box-sizing: border-box; width: 100%; margin: .4em 0; padding: .6em; border: 0; border-radius: .5em }}
  button[name=approve] {{ background: #f2a93b }}
</style>
<h1>Test sign-in</h1>
<p>This page of Quillmere's local services stands in for {0}. It needs no password: the same name is the same player.
<form>{1}
  <label>Name <input name="login" required autofocus></label>
  <button name="approve" value="yes">Sign in</button>
  <button name="deny" value="yes" formnovalidate>Cancel</button>
</form>
<p>When the browser asks, let it open Quillmere. Then close this tab.
</html>
)";

Response Redirect(const QString& url, const Json& parameters) {
    QByteArrayList query;
    for (const auto& parameter : parameters.items()) {
        // Encoding each value keeps an & or = inside it from splitting the query. The values have
        // to be JSON strings, since get<QString>() is applied to each.
        query.append(parameter.key().c_str() + ('=' + QUrl::toPercentEncoding(parameter.value().get<QString>())));
    }
    return {302, {{"Location", QUrl(url).toEncoded() + '?' + query.join('&')}, {"Cache-Control", "no-store"}}};
}

Response ShowPage(const Provider& provider, const Request& request) {
    QString fields;
    // Submitting a GET form replaces the query of its address, so the original parameters travel
    // on as hidden fields. They come from the request and are escaped, or a quote in one would end
    // the attribute.
    for (const auto& [name, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        fields += Engine::Format(R"(<input type="hidden" name="{0}" value="{1}">)", name.toHtmlEscaped(),
                                 value.toHtmlEscaped());
    }
    return {200, {{"Content-Type", "text/html; charset=utf-8"}}, Engine::Format(Page, provider.title, fields).toUtf8()};
}

/// Another port may be another user's program, and a code is as good as a password to whoever gets it first.
bool IsRegistered(const Provider& provider, const Request& request) {
    return std::ranges::any_of(std::array{"127.0.0.1", "localhost"}, [&](const char* host) {
        return request.Parameter("redirect_uri") ==
               Engine::Format("http://{0}:{1}{2}", host, request.port, provider.redirectPath);
    });
}

/// What a code will vouch for. Raises a Refusal for a request that a provider would not show its page to.
Json ReadRequest(const Provider& provider, const Request& request) {
    // Comes first, because ServeProvider sends the browser to this address, even for a cancelled
    // sign-in, once this function has returned.
    if (!IsRegistered(provider, request)) {
        throw Refusal(400, "This redirect_uri is not registered");
    }
    if (request.Parameter("client_id").isEmpty() || request.Parameter("response_type") != "code") {
        throw Refusal(400, "A client_id and the response_type code are required");
    }
    // On the first visit `sub` is still empty; ServeProvider then shows the page and signs
    // nothing.
    Json claims{{"iss", provider.id}, {"sub", request.Parameter("login")}};
    for (const QString& name : provider.boundParameters) {
        claims[name.toStdString()] = request.Parameter(name);
        // Called for its check alone: it reads back the claim just stored, and the result is
        // dropped.
        Required(claims, name.toStdString());
    }
    if (claims.contains("code_challenge") && request.Parameter("code_challenge_method") != "S256") {
        throw Refusal(400, "The code_challenge_method must be S256");
    }
    return claims;
}

// Serves two visits to one path. The first has no login and gets the page; the form then repeats
// the request with a login or `deny` added, and is answered with a redirect. Both visits pass the
// checks of ReadRequest.
Response ServeProvider(Backstage& backstage, const Provider& provider, const Request& request) {
    if (request.path != provider.pagePath) {
        throw Refusal::NotFound();
    }
    Json claims = ReadRequest(provider, request);
    // Tested before the login, since Cancel skips the form's validation and may send an empty
    // name.
    if (request.query.hasQueryItem("deny")) {
        return Redirect(request.Parameter("redirect_uri"), {{"error", "access_denied"}});
    }
    if (request.Parameter("login").isEmpty()) {
        return ShowPage(provider, request);
    }
    Json answer = Json::object();
    // Only VK binds a state. The device_id goes both into the signed code and openly into the
    // redirect, so that ExchangeVKCode can compare the two.
    if (claims.contains("state")) {
        claims["device_id"] = RandomHex(16);
        answer = {{"state", claims["state"]}, {"device_id", claims["device_id"]}};
    }
    answer["code"] = backstage.signer.Sign(Audience::AuthorizationCode, claims, CodeLifetime);
    return Redirect(request.Parameter("redirect_uri"), answer);
}

/// The code's claims. Any try spends the code, also one that is refused afterwards.
Json Redeem(Backstage& backstage, const Provider& provider, const QString& code) {
    const auto claims = backstage.signer.Verify(Audience::AuthorizationCode, code);
    // The order counts: the issuer can be read only from claims that verified, and SpendCode is
    // reached only by a code of this provider.
    if (!claims || Engine::TextOf(*claims, "iss") != provider.id || !backstage.SpendCode(*claims)) {
        throw Refusal(400, "invalid_grant");
    }
    return *claims;
}

QString IdToken(Backstage& backstage, const Json& code) {
    Json claims{{"iss", code["iss"]}, {"sub", code["sub"]}};
    // Reading a missing key with [] is not allowed on a const Json, and VK's codes carry no nonce.
    if (code.contains("nonce")) {
        claims["nonce"] = code["nonce"];
    }
    return backstage.signer.Sign(Audience::Identity, claims);
}

Json ExchangeGoogleCode(Backstage& backstage, const Request& request) {
    return {{"id_token", IdToken(backstage, Redeem(backstage, Google, request.Parameter("code")))}};
}

// Checks the code without redeeming it. It has to stay unspent, because /vk/exchange redeems it
// later, together with the code_verifier.
Json PassVKCodeOn(Backstage& backstage, const Request& request) {
    const QString code = request.Parameter("code");
    const auto claims = backstage.signer.Verify(Audience::AuthorizationCode, code);
    if (!claims || Engine::TextOf(*claims, "state") != request.Parameter("state")) {
        throw Refusal(400, "invalid_grant");
    }
    return {{"code", code}, {"state", request.Parameter("state")}, {"device_id", request.Parameter("device_id")}};
}

Json ExchangeVKCode(Backstage& backstage, const Request& request) {
    const Json body = request.Posted();
    // Redeeming comes before the comparisons, so a wrong state, device_id or verifier costs the
    // code, and a second guess needs a new one.
    const Json claims = Redeem(backstage, VK, Required(body, "code"));
    if (Required(body, "state") != Required(claims, "state") ||
        Required(body, "device_id") != Required(claims, "device_id")) {
        throw Refusal(400, "invalid_state");
    }
    // This is the S256 method of PKCE: the challenge is the verifier's SHA-256 in base64url
    // without padding, so the 32 bytes give 43 characters, not 44.
    const QByteArray digest = Engine::Crypto::Sha256(Required(body, "code_verifier").toLatin1());
    if (digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) !=
        Required(claims, "code_challenge")) {
        throw Refusal(400, "invalid_code_verifier");
    }
    return {{"id_token", IdToken(backstage, claims)}};
}

/// A refusal is an answer like any other here: it has to reach the game, which would else wait or try again.
Json OrError(Json (*step)(Backstage&, const Request&), Backstage& backstage, const Request& request) {
    try {
        // An `error` that the provider sent, such as access_denied, is passed on and the step is
        // not run. Exceptions other than a Refusal go through to the server, which answers them
        // itself.
        return request.query.hasQueryItem("error") ? Json{{"error", request.Parameter("error")}}
                                                   : step(backstage, request);
    } catch (const Refusal& refusal) {
        return {{"error", refusal.what()}};
    }
}

} // namespace

Response ServeGoogleAuth(Backstage& backstage, const Request& request) {
    return ServeProvider(backstage, Google, request);
}

Response ServeVKAuth(Backstage& backstage, const Request& request) {
    return ServeProvider(backstage, VK, request);
}

Response ServeStoreAuth(Backstage& backstage, const Request& request) {
    if (request.path != "/code") {
        throw Refusal::NotFound();
    }
    const Json claims{{"iss", StoreProvider}, {"sub", Required(request.Posted(), "player")}};
    // Signed for Audience::Identity, as the tokens of IdToken are, but with the short lifetime of
    // a code.
    return Response::Of({{"code", backstage.signer.Sign(Audience::Identity, claims, CodeLifetime)}});
}

Response ServeSignIn(Backstage& backstage, const Request& request) {
    if (request.path == "/google") {
        return Redirect(CallbackUri, OrError(ExchangeGoogleCode, backstage, request));
    }
    if (request.path == "/vk") {
        return Redirect(CallbackUri, OrError(PassVKCodeOn, backstage, request));
    }
    // Takes a posted body and answers with JSON instead of a redirect; a failed step shows as an
    // `error` member.
    if (request.path == "/vk/exchange") {
        return Response::Of(OrError(ExchangeVKCode, backstage, request));
    }
    throw Refusal::NotFound();
}

} // namespace Services
