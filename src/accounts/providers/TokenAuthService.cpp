/*
 * Links, signs in and unlinks one provider's identity at the account service. Link and Login catch
 * its refusals and word them through Refused, while LogOut lets them through.
 */
#include "accounts/providers/TokenAuthService.h"

namespace Accounts {
namespace {

using Engine::Task;
using Platform::AuthenticationError;

// An identity that is already linked gets the fixed text, which callers can compare; other
// refusals carry the service's message.
AuthResult Refused(const AuthenticationError& error) {
    return {false, error.IsAlreadyLinked() ? AuthResult::AlreadyLinked : Engine::Format("Error: {0}", error.what())};
}

} // namespace

Task<AuthResult> TokenAuthService::Link(QString token) {
    try {
        co_await _account.Link(_providerId, token);
        co_return {true, "Success"};
    } catch (const AuthenticationError& error) {
        co_return Refused(error);
    }
}

Task<AuthResult> TokenAuthService::Login(QString token) {
    try {
        // The old session ends before the token is tried, and the handler does not restore it.
        _account.SignOut();
        co_await _account.SignInWith(_providerId, token);
        co_return {true, _account.PlayerId()};
    } catch (const AuthenticationError& error) {
        co_return Refused(error);
    }
}

Task<> TokenAuthService::LogOut() {
    co_await _account.Unlink(_providerId);
}

} // namespace Accounts
