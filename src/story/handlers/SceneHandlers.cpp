/*
 * Turns main-loop events into runs of a story block. Callbacks registered in OnEnabled run under
 * WhileEnabled() and reach ExecuteBlock directly or through Fire, which first checks the chosen
 * moments.
 */
#include "story/handlers/SceneHandlers.h"

#include "engine/async/EndOfFrame.h"
#include "engine/async/Wait.h"

namespace Narrex {

Engine::Task<> GameStarted::WaitAndExecute() {
    co_await Engine::EndOfFrame(_waitForFrames);
    ExecuteBlock();
}

void FlowchartEnabled::OnEnabled() {
    Engine::After(WhileEnabled(), 0, [this] { ExecuteBlock(); });
}

void UpdateTick::OnEnabled() {
    Engine::MainLoop& loop = Engine::MainLoop::Current();
    loop.OnFrame.Subscribe(WhileEnabled(), [this, &loop] {
        constexpr double PhysicsStepSeconds = 0.02;
        // Leftover time carries over to the next frame: from zero, a 0.05 s frame fires two steps
        // and keeps about 0.01 s. A short frame may fire none.
        for (_sincePhysicsStep += loop.DeltaTime(); _sincePhysicsStep >= PhysicsStepSeconds;
             _sincePhysicsStep -= PhysicsStepSeconds) {
            Fire(Tick::PhysicsStep);
        }
        Fire(Tick::Frame);
    });
    loop.OnAfterFrame.Subscribe(WhileEnabled(), [this] { Fire(Tick::AfterFrame); });
}

void ApplicationState::OnEnabled() {
    Engine::MainLoop& loop = Engine::MainLoop::Current();
    loop.OnPause.Subscribe(
        WhileEnabled(), [this](bool paused) { Fire(paused ? ApplicationMoment::Pause : ApplicationMoment::Resume); });
    loop.OnQuitRequested.Subscribe(WhileEnabled(), [this] { Fire(ApplicationMoment::Quit); });
}

} // namespace Narrex
