/*
 * Runs a login or logout under an overlay and turns its outcome into one callback. ResolveLink is
 * the path that derived handlers share: link first, and sign in only if the identity is already
 * taken.
 */
#include "accounts/handlers/LinkingAuthHandler.h"

#include "ui/base/ScopedPlug.h"

namespace Accounts {
namespace {

using Engine::Task;

template <class Callback, class... Args>
void Tell(const Callback& callback, const Args&... args) {
    if (callback) {
        callback(args...);
    }
}

} // namespace

Task<> LinkingAuthHandler::RunLogin() {
    const Ui::ScopedPlug overlay(_plugScreenFactory);
    AuthResult result;
    try {
        result = co_await Authorize();
    } catch (const std::exception& error) {
        // Only the text is set: ok keeps its initial value, on which the choice of callback below
        // depends.
        result.text = error.what();
    }
    Tell(result.ok ? _callbacks.onLoginSuccess : _callbacks.onLoginFailure, result.text);
}

Task<> LinkingAuthHandler::RunLogout() {
    const Ui::ScopedPlug overlay(_plugScreenFactory);
    try {
        co_await Unlink();
    } catch (const std::exception& error) {
        co_return Tell(_callbacks.onLoginFailure, QString(error.what()));
    }
    Tell(_callbacks.onLogoutSuccess);
}

Task<AuthResult> LinkingAuthHandler::ResolveLink(Task<AuthResult> link, Task<AuthResult> login) {
    AuthResult result = co_await link;
    if (result.ok || result.text != AuthResult::AlreadyLinked) {
        co_return result;
    }
    std::exception_ptr failure;
    try {
        result = co_await login;
    } catch (const std::exception&) {
        // Kept for later, because C++ allows no co_await inside a catch block. The result still
        // holds the AlreadyLinked answer, so ok is false and the device sign-in below runs before
        // the error is raised again.
        failure = std::current_exception();
    }
    // The sign-in begins by signing out, so a broken connection needs the way back as much as a refusal does.
    if (!result.ok) {
        co_await _deviceAuthService.Login();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return result;
}

} // namespace Accounts
