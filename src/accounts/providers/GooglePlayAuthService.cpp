/*
 * Gets a one-time code from the store and passes it to the token service, which links or signs in
 * with it. The first step that fails ends the operation with its own text. The store answers
 * through callbacks, which are wrapped in futures here so that the steps can be awaited in order.
 */
#include "accounts/providers/GooglePlayAuthService.h"

namespace Accounts {

using Platform::StoreSignInStatus;

Engine::Task<AuthResult> GooglePlayAuthService::AuthenticateAndExecuteAsync(AuthAction authAction) {
    if (co_await AuthenticateAsync() != StoreSignInStatus::Success) {
        co_return {false, "Google Play Games authentication failed"};
    }
    const QString code = co_await RequestServerAuthCodeAsync();
    if (code.isEmpty()) {
        co_return {false, "Failed to get server auth code"};
    }
    co_return co_await (_identity.*authAction)(code);
}

Engine::Future<StoreSignInStatus> GooglePlayAuthService::AuthenticateAsync() {
    if (std::exchange(isAuthenticating, true)) {
        return Engine::Ready(StoreSignInStatus::Success);
    }
    const Engine::CompletionSource<StoreSignInStatus> answer;
    _store.Authenticate(_owner.Bound([this, answer](StoreSignInStatus status) {
        // Cleared before the answer is given, so whoever resumes on it can authenticate again at
        // once.
        isAuthenticating = false;
        answer.SetResult(status);
    }));
    return answer.GetFuture();
}

Engine::Future<QString> GooglePlayAuthService::RequestServerAuthCodeAsync() {
    const Engine::CompletionSource<QString> answer;
    _store.RequestServerSideAccess([answer](const QString& code) { answer.SetResult(code); });
    return answer.GetFuture();
}

} // namespace Accounts
