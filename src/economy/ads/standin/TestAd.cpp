/*
 * Plays a timed ad under the project root and reports its outcome once, whether the countdown or
 * another call to End comes first.
 */
#include "economy/ads/standin/TestAd.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneManager.h"
#include "ui/window/GameWindow.h"

namespace Economy {

TestAd* TestAd::Playing() {
    auto* ad = Engine::SceneManager::Current().Project().Root().Find<TestAd>();
    return ad && !ad->IsDestroyed() ? ad : nullptr;
}

void TestAd::End(Outcome outcome) {
    if (!IsDestroyed()) {
        // Destroyed before the callback, so Playing no longer returns this ad there.
        Destroy();
        _onEnded(outcome);
    }
}

void TestAd::OnCreated() {
    PlaceUnder(Ui::GameWindow::Current().LayerItem(Ui::Layer::Fade));
    Start(Play());
}

Engine::Task<> TestAd::Play() {
    while (_secondsLeft > 0) {
        // Unscaled, so the ad runs on even while game time is slowed or stopped.
        co_await Engine::Delay(1, Engine::TimeBase::Unscaled);
        --_secondsLeft;
        Q_EMIT changed();
    }
    End(Outcome::Finished);
}

} // namespace Economy
