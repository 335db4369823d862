/*
 * Imitates a network's life cycle: Start stores the listener, Load sets _loaded after a delay and
 * a connection test, Show puts up a TestAd, and OnEnded turns its outcome into callbacks. In
 * automatic mode it loads at the start and after each used ad; otherwise the caller must ask
 * through Load.
 */
#include "economy/ads/standin/TestAdNetwork.h"

#include "data/online/ConnectivityManager.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneManager.h"

namespace Economy {

using Platform::AdCallback;

void TestAdNetwork::Start(const QString&, Loading loading, Listener listener) {
    _loading = loading;
    _listener = std::move(listener);
    if (_loading == Loading::Automatic) {
        Load();
    }
}

void TestAdNetwork::Stop() {
    _owner.EndAll();
    _listener = {};
}

void TestAdNetwork::Load() {
    _loaded = false;
    // A request during a load joins it. A listener must therefore not call Load directly from its
    // FailedToLoad callback, where _load is still running; AdNetworkManager queues its handling
    // instead.
    if (!_load.IsRunning()) {
        _load = _owner.Start(LoadAsync());
    }
}

void TestAdNetwork::Show() {
    if (!CanShow()) {
        Tell(AdCallback::FailedToShow);
        return;
    }
    Engine::SceneManager::Current().Project().Root().Add<TestAd>(
        _owner.Bound([this](TestAd::Outcome outcome) { OnEnded(outcome); }));
    Tell(AdCallback::Shown);
    Tell(AdCallback::Impression, "test ad");
}

Engine::Task<> TestAdNetwork::LoadAsync() {
    co_await Engine::Delay(1, Engine::TimeBase::Unscaled);
    _loaded = co_await _connectivity.TestConnectionAsync();
    Tell(_loaded ? AdCallback::Loaded : AdCallback::FailedToLoad);
}

void TestAdNetwork::OnEnded(TestAd::Outcome outcome) {
    if (outcome == TestAd::Outcome::Failed) {
        Tell(AdCallback::FailedToShow); // The ad is not used up.
        return;
    }
    // Cleared before the callbacks, so a listener that asks CanShow gets false.
    _loaded = false;
    if (outcome == TestAd::Outcome::Finished) {
        Tell(AdCallback::Rewarded);
    }
    Tell(AdCallback::Closed);
    if (_loading == Loading::Automatic) {
        Load();
    }
}

void TestAdNetwork::Tell(AdCallback callback, const QString& data) const {
    if (_listener) {
        _listener(callback, data);
    }
}

} // namespace Economy
