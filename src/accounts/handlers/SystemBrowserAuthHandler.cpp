/*
 * Drives one browser session from the element's first frame to its report. Success, failure and
 * cancelling all pass through Cleanup, which ends the session and closes the element, before they
 * call a callback. Cleanup called on its own, as OpenBrowserAuth's guard does, reports nothing.
 */
#include "accounts/handlers/SystemBrowserAuthHandler.h"

#include <QRegularExpression>

namespace Accounts {
namespace {

namespace Log = Engine::Log;

QString BeforeQuery(const QString& url) {
    return url.section(QRegularExpression("[?#]"), 0, 0);
}

} // namespace

SystemBrowserAuthHandler::SystemBrowserAuthHandler(QString authUrl, QString callbackUri, Report onSuccess,
                                                   Report onError, Platform::IBrowserAuth& browser)
    : _authUrl(std::move(authUrl)),
      _callbackUri(std::move(callbackUri)),
      _onSuccess(std::move(onSuccess)),
      _onError(std::move(onError)),
      _browser(browser) {}

void SystemBrowserAuthHandler::OnFirstFrame() {
    if (_authUrl.isEmpty() || _callbackUri.isEmpty()) {
        Cleanup();
        _onError("Auth URL or callback scheme is null/empty");
        return;
    }
    _browser.StartSession(_session, _authUrl, QUrl(_callbackUri).scheme(),
                          {[this](const QString& url) { OnCompleted(url); },
                           [this](int code, const QString& message) { OnError(code, message); }});
}

void SystemBrowserAuthHandler::Cancel() {
    OnError(Platform::IBrowserAuth::Cancelled, "Cancelled by the player");
}

void SystemBrowserAuthHandler::Cleanup() {
    _session.EndAll();
    Close();
}

void SystemBrowserAuthHandler::OnCompleted(const QString& url) {
    Log::Info("Auth flow finished: {0}", BeforeQuery(url));
    Cleanup();
    _onSuccess(url);
}

void SystemBrowserAuthHandler::OnError(int code, const QString& message) {
    // A message that starts with the callback URI is itself the callback URL, so it is reported as
    // a success, and logged without its query.
    const bool reachedCallback = message.startsWith(_callbackUri);
    Log::Warning("Auth flow error: {0}, message: {1}", code, reachedCallback ? BeforeQuery(message) : message);
    Cleanup();
    if (reachedCallback) {
        Log::Info("Auth flow completed via error callback (Android quirk)");
        _onSuccess(message);
    } else {
        _onError(Engine::Format("Error code: {0}, info: {1}", code, message));
    }
}

} // namespace Accounts
