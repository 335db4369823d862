/*
 * Reacts to the database's connection reports: a loss starts a routine that holds an overlay and
 * retries, and a connection ends it. The routine alternates between TryGoOnline and a question to
 * the player until one attempt succeeds.
 */
#include "accounts/reconnection/UserDisconnect.h"

#include "data/database/DBProcessor.h"
#include "data/time/IServerTimeProvider.h"
#include "engine/async/Wait.h"
#include "ui/base/ScopedPlug.h"
#include "ui/modal/Prompts.h"

namespace Accounts {

using Data::DBProcessor;
using Engine::MainLoop;
namespace Log = Engine::Log;

void UserDisconnect::OnCreated() {
    DBProcessor::OnReconnect().Subscribe(*this, [this](bool connect) { OnReconnect(connect); });
    MainLoop::Current().OnPause.Subscribe(*this, [this](bool paused) {
        _isAppActive = !paused;
        if (!paused) {
            _iServerTimeProvider.UpdateTime();
        }
    });
}

void UserDisconnect::OnDestroyed() {
    DBProcessor::OnReconnect().Unsubscribe(*this);
    // The login made these two registrations, not OnCreated, but they end with this object.
    DBProcessor::DeregisterConnectionHandler();
    DBProcessor::DeregisterEvent();
    _reconnectCoroutine.EndAll();
}

void UserDisconnect::OnReconnect(bool connect) {
    if (connect) {
        _reconnectCoroutine.EndAll();
        Log::Info("[UserDisconnect] Reconnect successful");
        return;
    }
    Log::Info("[UserDisconnect] Reconnect LoginFailure");
    // Losses can be reported again while the routine is at work, and a second one would add its
    // own overlay and its own attempts.
    if (!isTryingToReconnect()) {
        _reconnectCoroutine.Start(Reconnect());
    }
}

Engine::Task<> UserDisconnect::Reconnect() {
    const Ui::ScopedPlug overlay(_plugScreenFactory);
    // Only a connection resets the count, so each "Retry" moves the limit instead.
    for (int lossesBefore = 0; !co_await TryGoOnline(lossesBefore + RECONNECT_COUNT_MAX);
         lossesBefore = DBProcessor::GetReconnectCount()) {
        // The first round gives up at 6 losses, above the limit 0 + 5. If the count is still 6
        // after "Retry", the next limit is 11 and that round gives up at 12.
        co_await Ui::AskToRetry();
    }
}

Engine::Task<bool> UserDisconnect::TryGoOnline(int lossLimit) {
    co_await Engine::WaitUntil([this] { return _isAppActive; });
    while (!DBProcessor::ConnectionState()) {
        if (DBProcessor::GetReconnectCount() > lossLimit) {
            Log::Warning("[UserDisconnect] TryGoOnline: finished , connection was'nt established");
            co_return false;
        }
        Log::Info("[UserDisconnect] TryGoOnline: {0}", DBProcessor::GetReconnectCount());
        DBProcessor::GoOnline();
        // Unscaled time keeps the wait at its full length even when game time is slowed or
        // stopped.
        co_await Engine::Delay(RECONNECT_WAIT_TIME, Engine::TimeBase::Unscaled);
    }
    co_return true;
}

} // namespace Accounts
