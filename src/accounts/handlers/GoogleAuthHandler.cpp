/*
 * Signs in with Google by an id token that arrives in the callback URL. Authorize sends a nonce
 * along in the authorisation URL and compares it with the nonce claim of the token that comes
 * back; only a match goes on to HandleAuthResponse. An error from the browser step is not caught
 * here but reported by RunLogin.
 */
#include "accounts/handlers/GoogleAuthHandler.h"

#include "accounts/providers/TokenAuthService.h"
#include "engine/core/Config.h"
#include "platform/Endpoints.h"
#include "platform/http/Url.h"

namespace Accounts {
namespace {

/// Empty for what is no token. The signature is the account service's to check.
QString NonceOf(const QString& idToken) {
    // Section 1 is the middle of the token's dot-separated parts, which holds the claims: bbb in
    // aaa.bbb.ccc.
    const QByteArray claims =
        QByteArray::fromBase64(idToken.section('.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding);
    try {
        return Engine::TextOf(Engine::ParseJson(claims), "nonce");
    } catch (const Engine::JsonError&) {
        // An empty text cannot equal the UUID that Authorize compares it with, so unreadable
        // claims end the sign-in just as a wrong nonce does.
        return {};
    }
}

} // namespace

GoogleAuthHandler::GoogleAuthHandler(AuthCallbacks callbacks, Ui::PlugScreen::Factory& plugScreenFactory,
                                     GoogleAuthService& authService, IDeviceAuthService& deviceAuthService,
                                     SystemBrowserAuthHandler::Factory& browserFactory,
                                     const Platform::Endpoints& endpoints, const Engine::Config& config)
    : BaseAuthHandler(std::move(callbacks), plugScreenFactory, authService, deviceAuthService, browserFactory),
      _endpoints(endpoints),
      _clientId(config.Text("GoogleClientId")) {}

Engine::Task<AuthResult> GoogleAuthHandler::Authorize() {
    // New for each attempt, so a token issued for an earlier one does not match.
    const QString nonce = Platform::NewUuid();
    const Parameters parameters{
        {"client_id", _clientId},  {"redirect_uri", _endpoints.signIn + "/google"},
        {"response_type", "code"}, {"scope", "openid email profile"},
        {"nonce", nonce},
    };
    const QString callback =
        co_await OpenBrowserAuth(BuildOAuthUrl(_endpoints.googleAuth + "/o/oauth2/v2/auth", parameters));

    const QString idToken = ExtractIdTokenFromUrl(callback);
    if (idToken.isEmpty()) {
        co_return {false, "No id token in URL"};
    }
    // Any web page can open the callback URI, with a token of its own.
    if (NonceOf(idToken) != nonce) {
        co_return {false, "The id token is not the answer to this sign-in"};
    }
    co_return co_await HandleAuthResponse(idToken);
}

} // namespace Accounts
