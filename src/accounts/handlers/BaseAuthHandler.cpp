/*
 * Carries the steps that browser sign-ins have in common: build the authorisation URL, wait for
 * the URL that the browser comes back with, and read values out of its query. A derived handler's
 * Authorize strings them together and ends with HandleAuthResponse, which links the id token to
 * the account or signs in with it.
 */
#include "accounts/handlers/BaseAuthHandler.h"

#include "accounts/providers/TokenAuthService.h"
#include "engine/json/JsonText.h"
#include "platform/device/IDevice.h"
#include "platform/http/Url.h"

#include <QScopeGuard>

namespace Accounts {

using Engine::Task;

QString BaseAuthHandler::BuildOAuthUrl(const QString& baseUrl, const Parameters& parameters) {
    QStringList pieces;
    for (const auto& [key, value] : parameters) {
        if (!value.isEmpty()) {
            // Only the value is escaped; keys go in as they are and must need no escaping.
            pieces.append(key + '=' + Platform::Escaped(value));
        }
    }
    return baseUrl + '?' + pieces.join('&');
}

QString BaseAuthHandler::ExtractIdTokenFromUrl(const QString& url) {
    if (url.isEmpty()) {
        Engine::Log::Error("ExtractIdTokenFromUrl: URL is null or empty.");
        return {};
    }
    const auto query = QueryOf(url);
    if (!query) {
        throw Engine::Error("The callback is not a URL.");
    }
    QString token;
    // The loop runs on after a match, so the last id_token wins. Cutting at the first '=' keeps
    // later ones in the value: id_token=ab== gives ab==.
    for (const QString& piece : *query) {
        if (piece.contains('=') && Unescaped(piece.section('=', 0, 0)) == "id_token") {
            token = Unescaped(piece.section('=', 1));
        }
    }
    return token;
}

QString BaseAuthHandler::EtractIdTokenFromJson(const Engine::Json& keyValues) {
    const Engine::Json& token = Engine::Member(keyValues, "id_token");
    if (token.is_null()) {
        Engine::Log::Error("EtractIdTokenFromJson: IdToken is null or empty.");
    }
    return Engine::AsText(token);
}

std::optional<QStringList> BaseAuthHandler::QueryOf(const QString& url) {
    const QUrl parsed(url.section('#', 0, 0));
    if (!parsed.isValid() || parsed.isRelative()) {
        return std::nullopt;
    }
    // Kept encoded, so that an escaped '&' cannot split a value: a=1%262&b=3 gives a=1%262 and
    // b=3.
    return parsed.query(QUrl::FullyEncoded).split('&', Qt::SkipEmptyParts);
}

QString BaseAuthHandler::Unescaped(const QString& text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
}

Task<QString> BaseAuthHandler::OpenBrowserAuth(QString oauthUrl) {
    const Engine::CompletionSource<QString> callback;
    // A QPointer, since the element may be destroyed while the coroutine still waits; the guard
    // below then finds null and leaves it alone.
    const QPointer browser = &_systemBrowserAuthHandlerFactory.Create(
        oauthUrl, Engine::Format("{0}://auth/callback", Platform::AppId),
        [callback](const QString& url) { callback.SetResult(url); },
        [callback](const QString& reason) { callback.SetError(Engine::Error(reason)); });
    // It outlives scenes, and must not outlive an attempt that is abandoned.
    const auto cleanup = qScopeGuard([browser] {
        if (browser) {
            browser->Cleanup();
        }
    });
    co_return co_await callback.GetFuture();
}

Task<AuthResult> BaseAuthHandler::HandleAuthResponse(QString idToken) {
    try {
        co_return co_await ResolveLink(_authService.Link(idToken), _authService.Login(idToken));
    } catch (const std::exception& error) {
        // An error becomes a failed result here, so the reason that the player's side is told
        // starts with "Exception: ".
        co_return {false, Engine::Format("Exception: {0}", error.what())};
    }
}

Task<> BaseAuthHandler::Unlink() {
    return _authService.LogOut();
}

} // namespace Accounts
