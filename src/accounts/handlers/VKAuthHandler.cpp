/*
 * Signs in with VK by an authorisation code and PKCE. Authorize opens the browser with a fresh
 * state and challenge, takes the code, state and device id from the callback, trades them at the
 * sign-in server for a JSON reply, and hands its id token to HandleAuthResponse. The verifier and
 * the state live in members between these steps, so one handler serves one attempt at a time.
 */
#include "accounts/handlers/VKAuthHandler.h"

#include "accounts/handlers/PKCEUtil.h"
#include "accounts/providers/TokenAuthService.h"
#include "engine/core/Config.h"
#include "engine/json/JsonText.h"
#include "platform/Endpoints.h"
#include "platform/http/Url.h"

namespace Accounts {
namespace {

using Engine::Json;
using Engine::Task;

// A code is good for one exchange, and one that was refused stays refused: trying until one succeeds would keep the
// player under the overlay for ever.
constexpr int ExchangeTries = 3;
constexpr int ExchangeSeconds = 3;

} // namespace

VKAuthHandler::VKAuthHandler(AuthCallbacks callbacks, Ui::PlugScreen::Factory& plugScreenFactory,
                             Engine::Named<OIDCAuthService, "vk"> authService, IDeviceAuthService& deviceAuthService,
                             SystemBrowserAuthHandler::Factory& browserFactory, const Platform::Endpoints& endpoints,
                             const Engine::Config& config)
    : BaseAuthHandler(std::move(callbacks), plugScreenFactory, *authService, deviceAuthService, browserFactory),
      _endpoints(endpoints),
      _appId(config.Text("VKAppId")) {}

VKAuthHandler::CallbackParams VKAuthHandler::ExtractParams(const QString& url) {
    QMap<QString, QString> values;
    // What is not a URL counts as an empty query, so all three values come out empty and Authorize
    // stops at the missing code.
    for (const QString& piece : QueryOf(url).value_or(QStringList())) {
        // Split before unescaping, so an escaped '=' stays in its value: code=a%3Db gives a=b. A
        // piece without exactly one bare '=' is skipped, and a repeated key keeps its last value.
        if (const QStringList parts = piece.split('='); parts.size() == 2) {
            values[Unescaped(parts[0])] = Unescaped(parts[1]);
        }
    }
    return {values["code"], values["state"], values["device_id"]};
}

Task<AuthResult> VKAuthHandler::Authorize() {
    const auto [verifier, challenge] = PKCEUtil::GeneratePKCE();
    // Only the challenge goes into the URL; the verifier waits here until ExchangeCodeForToken
    // sends it.
    _codeVerifier = verifier;
    _state = Platform::NewUuid();
    const Parameters parameters{
        {"client_id", _appId},
        {"redirect_uri", _endpoints.signIn + "/vk"},
        {"response_type", "code"},
        {"scope", "email"},
        {"state", _state},
        {"code_challenge", challenge},
        {"code_challenge_method", "S256"},
    };
    const QString callback = co_await OpenBrowserAuth(BuildOAuthUrl(_endpoints.vkAuth + "/authorize", parameters));

    const CallbackParams params = ExtractParams(callback);
    if (params.code.isEmpty()) {
        Engine::Log::Error("No code in URL");
        co_return {false, "No code in URL"};
    }
    // Compared before the exchange, so the code of a foreign callback is not sent along with this
    // attempt's verifier.
    if (params.state != _state) {
        co_return {false, "The callback is not the answer to this sign-in"};
    }
    const Json reply = co_await ExchangeCodeForToken(params);
    if (reply.contains("error")) {
        co_return {false, Engine::AsText(reply["error"])};
    }
    co_return co_await HandleAuthResponse(EtractIdTokenFromJson(reply));
}

Task<Json> VKAuthHandler::ExchangeCodeForToken(CallbackParams params) {
    const Json request{{"code", params.code},
                       {"state", params.state},
                       {"device_id", params.deviceId},
                       {"code_verifier", _codeVerifier}};
    // Tries 1 and 2 swallow an Engine::Error and go round again; try 3 rethrows it, and RunLogin
    // reports it. A reply that is not JSON ends the loop at once, since what one catch block
    // throws is not caught by the next.
    for (int tries = 1;; ++tries) {
        try {
            const QString reply = co_await CreatePostAsync(_endpoints.signIn + "/vk/exchange", request, /*progress*/ {},
                                                           /*isLoop*/ false, /*isWait*/ true, ExchangeSeconds);
            co_return Engine::ParseJson(reply);
        } catch (const Engine::JsonError&) {
            // The parser's own message may quote the token.
            throw Engine::Error("The sign-in server's answer is not JSON.");
        } catch (const Engine::Error&) {
            if (tries == ExchangeTries) {
                throw;
            }
        }
    }
}

} // namespace Accounts
