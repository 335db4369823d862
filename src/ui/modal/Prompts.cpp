/*
 * Turns modals into questions that can be awaited: a button's callback completes a source, and the
 * coroutine that showed the modal resumes with the answer. WaitForConnection uses this to repeat a
 * connection test until it succeeds.
 */
#include "ui/modal/Prompts.h"

#include "data/online/ConnectivityManager.h"
#include "engine/core/Log.h"
#include "ui/modal/ModalManager.h"

namespace Ui {
namespace {

// A test that throws counts as no connection, so the loop in WaitForConnection asks again instead
// of ending with the exception.
Engine::Task<bool> IsConnected(Data::ConnectivityManager& connectivity) {
    try {
        co_return co_await connectivity.TestConnectionAsync();
    } catch (const std::exception& error) {
        Engine::Log::Error("[ConnectedAsync] Connectivity Manager Error: {0}", error.what());
        co_return false;
    }
}

} // namespace

Engine::Task<bool> Ask(QString body, QString firstButton, QString secondButton, QString title) {
    // Both callbacks hold copies of this source, which complete the one future awaited below.
    const Engine::CompletionSource<bool> answer;
    ModalManager::Show(title, body, {{firstButton, [answer] { answer.SetResult(true); }}, {secondButton, [answer] {
                                                                                               answer.SetResult(false);
                                                                                           }}});
    co_return co_await answer.GetFuture();
}

Engine::Task<> AskToRetry() {
    const Engine::CompletionSource<> tapped;
    ModalManager::Show("Internet", {{"Retry", [tapped] { tapped.SetResult(); }}});
    co_await tapped.GetFuture();
}

Engine::Task<bool> AskToRetryOrGoBack(QString body) {
    return Ask(std::move(body), "Retry", "Back");
}

// The test comes first, so a working connection shows no modal, and one failure followed by a
// success shows one. The coroutine keeps only a reference, so connectivity must outlive it.
Engine::Task<> WaitForConnection(Data::ConnectivityManager& connectivity) {
    while (!co_await IsConnected(connectivity)) {
        co_await AskToRetry();
    }
}

} // namespace Ui
