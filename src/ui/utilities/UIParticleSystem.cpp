/*
 * Playing starts a timer for the whole shower, and its end tells the template and the OnStopped
 * subscribers.
 */
#include "ui/utilities/UIParticleSystem.h"

#include "engine/async/Wait.h"

namespace Ui {

void UIParticleSystem::Play() {
    // Playing again restarts the life, so an interrupted run raises no OnStopped.
    _life.Cancel();
    _life = Engine::After(*this, EmitSeconds + LifeSeconds, [this] {
        // Cleared first, so that IsAlive is already false when bindings read it.
        _life = {};
        Q_EMIT aliveChanged();
        OnStopped.Raise();
    });
    // The fields can be set from C++ without a signal, so bindings are refreshed before played is
    // raised.
    Q_EMIT startColorChanged();
    Q_EMIT aliveChanged();
    Q_EMIT played();
}

void OnParticleStopped::OnCreated() {
    dynamic_cast<UIParticleSystem&>(*Parent()).OnStopped.Subscribe(*this, [this] {
        Engine::Log::Info("System has stopped!");
        if (const Engine::Action chosen = action) {
            // Called through a copy, so the callable survives if it replaces `action`.
            chosen();
        } else {
            OnClick.Raise();
        }
    });
}

} // namespace Ui
