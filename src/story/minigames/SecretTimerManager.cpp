/*
 * Keeps at most one countdown, as a future in the app's state, so that starting, stopping and
 * expiring work on the same slot. Starting cancels what is in the slot first, and expiry empties
 * it before any block is stopped or started.
 */
#include "story/minigames/SecretTimerManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"
#include "story/choices/MenuDialog.h"
#include "story/engine/Flowchart.h"

namespace Narrex::SecretTimerManager {
namespace {

Engine::Future<>& CurrentTimer() {
    // A type of its own gives this future its own place in AppState.
    struct Timer {
        Engine::Future<> countdown;
    };
    return Engine::AppState<Timer>().countdown;
}

void Expire(Block& targetBlock, Block& currentBlock, CallMode callMode) {
    // First, because the target block may start the next timer.
    CurrentTimer() = {};
    // The old block and its menu go before the target starts. With Continue, both blocks run side
    // by side.
    if (callMode != CallMode::Continue) {
        currentBlock.Stop();
        MenuDialog::GetMenuDialog().Withdraw();
    }
    targetBlock.StartExecution();
}

} // namespace

void StartTimer(double duration, Block& targetBlock, Block& currentBlock, CallMode callMode) {
    StopTimer();
    // callMode is copied because the parameter is gone by the time the countdown ends. The blocks
    // are only referred to, so they have to live until then.
    CurrentTimer() = Engine::After(targetBlock.GetFlowchart().WhileEnabled(), duration,
                                   [&, callMode] { Expire(targetBlock, currentBlock, callMode); });
}

void StopTimer() {
    // The slot is emptied before the old future is cancelled. StartTimer comes through here too
    // when nothing is running, and then an empty future is cancelled.
    std::exchange(CurrentTimer(), {}).Cancel();
}

} // namespace Narrex::SecretTimerManager
