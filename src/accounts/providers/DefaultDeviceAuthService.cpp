/*
 * Signs in anonymously within a time limit and turns the outcome, errors included, into an
 * AuthResult, so that callers test `ok` and need no handler.
 */
#include "accounts/providers/DefaultDeviceAuthService.h"

#include "engine/async/Wait.h"
#include "platform/account/IPlayerAccount.h"

namespace Accounts {

Engine::Task<AuthResult> DefaultDeviceAuthService::Login() {
    constexpr double SignInSeconds = 10;
    try {
        co_await Engine::WithTimeout(_account.SignInAnonymously(), SignInSeconds);
        co_return {true, _account.PlayerId()};
    } catch (const Engine::TimedOut&) {
        co_return {false, "Authorization timed out."};
    } catch (const Platform::AuthenticationError& error) {
        co_return {false, Engine::Format("Auth error: {0}", error.what())};
    } catch (const std::exception& error) {
        // This handler has to stay last, because a base class placed earlier would catch the
        // derived errors first.
        co_return {false, Engine::Format("Unexpected error: {0}", error.what())};
    }
}

} // namespace Accounts
